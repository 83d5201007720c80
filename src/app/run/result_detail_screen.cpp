/*
 * Builds the detail page for one answered question of a recorded run. It looks up the recorded
 * question id in the quiz and shows either that question with its answers marked, or the recorded
 * preview when the id is no longer found. The favourite and explanation buttons and the statistics
 * watch exist only in the first case. Each value the watch delivers goes through showStatistics
 * into refreshFavorite, which also runs on each retranslation. A favourite toggle writes through
 * the statistic manager and then reads the mark back from it.
 */
#include "app/run/result_detail_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <tuple>

#include "app/run/run_colors.h"
#include "app/run/run_routes.h"
#include "app/shell/app_theme.h"
#include "app/shell/router.h"
#include "app/widgets/card.h"
#include "app/widgets/glyph_label.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/layouts.h"
#include "app/widgets/status_colors.h"
#include "app/widgets/theme_follower.h"
#include "domain/content/quiz_keys.h"
#include "domain/support/file_error.h"
#include "domain/support/log.h"
#include "domain/training/quiz_statistic_manager.h"
#include "state/quiz_statistic_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

// Source tag passed to every log::debug call in this file.
constexpr const char* kLogSource = "ResultDetailScreen";

// How an answer is marked: right ones in green, a wrong one chosen in red, chosen ones bold.
struct AnswerMark {
    std::optional<QColor> colour;  // none: the card and text as the theme has them
    std::optional<Icon> icon;
    const char* descriptionKey;
};

// The correct flag decides first. A correct answer is green whether chosen or not, and only the
// description key tells the two apart. A wrong chosen answer is red. A wrong answer that was not
// chosen gets no colour, no icon and a null key, so buildAnswer adds no tint, glyph or accessible
// description. Whenever a colour is set an icon is set too, which buildAnswer relies on when it
// dereferences the icon.
AnswerMark answerMark(bool correct, bool chosen) {
    if (correct) {
        return {runColors::green, Icon::CheckCircle,
                chosen ? "resultDetail.answerState.correctChosen"
                       : "resultDetail.answerState.correctMissed"};
    }
    if (chosen) {
        return {runColors::red, Icon::Cancel, "resultDetail.answerState.wrongChosen"};
    }
    return {std::nullopt, std::nullopt, nullptr};
}

}  // namespace

ResultDetailScreen::ResultDetailScreen(ScreenContext& context, Quiz quiz,
                                       QuestionResult questionResult, QWidget* parent)
    : Screen(context, parent),
      m_quiz(std::move(quiz)),
      m_result(std::move(questionResult)),
      m_quizItem(quizKey(m_quiz, 0, 0)) {
    setObjectName("resultDetailScreen");
    // The first question with the recorded id wins; with no match m_question stays empty and the
    // unavailable layout is used.
    const auto found = std::ranges::find(m_quiz.questions, m_result.questionId, &Question::id);
    if (found != m_quiz.questions.end()) {
        m_question = *found;
    }
    auto* header =
        makeHeader({.showBackButton = true, .actions = {makeHelpButton("result-detail")}});
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    column->addWidget(m_question ? buildQuestion(*m_question) : buildUnavailable());
    column->addStretch();

    auto* layout = flatColumn(this);
    layout->addWidget(header);
    layout->addWidget(scrollingArea(content), 1);
    // Without a question there is no bottom bar, so this lambda must not touch m_explanationButton
    // or refreshFavorite, whose button pointers are still null, and no statistics are watched.
    if (!m_question) {
        translateWith([this, header] { header->setTitle(text("resultDetail.title")); });
        return;
    }
    // The bar is built before the next lambda is registered, because that lambda dereferences both
    // buttons.
    layout->addWidget(buildBottomBar());
    translateWith([this, header] {
        header->setTitle(text("resultDetail.title"));
        m_explanationButton->setLabel(text("quiz.showExplanation"));
        refreshFavorite();
    });
    // Loading states and errors arrive here as well as data; showStatistics tells them apart.
    m_statisticsWatch = context.state.watch(
        quizStatisticManagerProvider(m_quizItem),
        [this](const AsyncValue<std::shared_ptr<QuizStatisticManager>>& statistics) {
            showStatistics(statistics);
        });
}

QWidget* ResultDetailScreen::buildQuestion(const Question& question) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // Plain text, so markup-like characters in the question show literally.
    auto* text = new QLabel(QString::fromStdString(question.text));
    text->setObjectName("questionText");
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setProperty(textRole::kProperty, textRole::title);
    column->addWidget(text);
    auto* answers = new QWidget;
    auto* answerColumn = new QVBoxLayout(answers);
    answerColumn->setContentsMargins(0, 0, 0, 0);
    answerColumn->setSpacing(8);
    column->addWidget(answers);
    // The question is captured by copy, so the lambda stays valid after the caller's reference is
    // gone. Each run first deletes every widget and layout item in the column, then adds one card
    // per answer in stored order.
    const auto fill = [this, answerColumn, question] {
        // takeAt returns null once the column is empty, which ends the loop.
        while (QLayoutItem* item = answerColumn->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        for (const Answer& answer : question.answers) {
            answerColumn->addWidget(buildAnswer(answer));
        }
    };
    fill();
    // The marks are tints of the theme's card colour.
    repaintOnThemeChange(answers, fill);
    return box;
}

QWidget* ResultDetailScreen::buildAnswer(const Answer& answer) {
    // An answer counts as chosen when its id appears anywhere in the recorded given ids.
    const bool chosen =
        std::ranges::find(m_result.givenAnswerIds, answer.id) != m_result.givenAnswerIds.end();
    const AnswerMark mark = answerMark(answer.isCorrect, chosen);
    auto* card = new Card;
    card->setObjectName("answer_" + QString::number(answer.id));
    auto* label = new QLabel(QString::fromStdString(answer.text));
    label->setObjectName("answerText");
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    auto* row = new QHBoxLayout;
    row->addWidget(label, 1);
    // Bold marks every chosen answer, right or wrong; the colour below is added only for marked
    // answers.
    QString textStyle = chosen ? "font-weight: 700;" : QString();
    if (mark.colour) {
        // The card background lies 20% of the way from the theme surface to the mark colour; for
        // example, a surface channel of 1.0 under a tint channel of 0.3 gives 0.86.
        card->setStyleSheet(
            QStringLiteral("QFrame[card=\"true\"] { background: %1; }")
                .arg(overlay(AppTheme::current().colors.surface, *mark.colour, 0.2).name()));
        textStyle += QStringLiteral(" color: %1;").arg(mark.colour->name());
        // mark.icon is set whenever mark.colour is, so this dereference follows from answerMark.
        auto* icon = new GlyphLabel(*mark.icon, 24);
        // Only correct answers and wrong chosen ones reach here, so wrongMark always means a wrong
        // answer that was chosen.
        icon->setObjectName(answer.isCorrect ? "correctMark" : "wrongMark");
        icon->setColor(*mark.colour);
        row->addWidget(icon);
    }
    label->setStyleSheet(textStyle);
    card->column()->addLayout(row);
    // The accessible name is the answer text; only marked answers get a description, kept current
    // in the active language.
    card->setAccessibleName(label->text());
    if (mark.descriptionKey) {
        context().localisation.retranslateWith(card,
                                               [this, card, key = QString(mark.descriptionKey)] {
                                                   card->setAccessibleDescription(text(key));
                                               });
    }
    return card;
}

// The question was deleted after the run: what the run recorded, and a line saying so.
QWidget* ResultDetailScreen::buildUnavailable() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    // The preview is the text the run recorded, since the quiz no longer has the question.
    auto* preview = new QLabel(QString::fromStdString(m_result.previewText));
    preview->setObjectName("questionPreview");
    preview->setTextFormat(Qt::PlainText);
    preview->setWordWrap(true);
    preview->setProperty(textRole::kProperty, textRole::title);
    auto* line = new QLabel;
    line->setObjectName("questionUnavailable");
    line->setWordWrap(true);
    line->setProperty(textRole::kProperty, textRole::muted);
    // Registered so the notice line follows language changes.
    translateWith([this, line] { line->setText(text("resultDetail.questionUnavailable")); });
    column->addWidget(preview);
    column->addWidget(line);
    return box;
}

QWidget* ResultDetailScreen::buildBottomBar() {
    m_favoriteButton = new IconButton(Icon::FavoriteBorder);
    m_favoriteButton->setObjectName("favoriteButton");
    // The button stays disabled until showStatistics delivers a manager, which refreshFavorite
    // checks.
    m_favoriteButton->setEnabled(false);
    connect(m_favoriteButton, &IconButton::clicked, this,
            &ResultDetailScreen::handleFavoriteToggle);
    m_explanationButton = new IconButton(Icon::Help);
    m_explanationButton->setObjectName("explanationButton");
    // Hidden for a non-positive explanation id. showExplanation still copes with a positive id
    // that the quiz does not contain.
    m_explanationButton->setVisible(m_question->explanationId > 0);
    connect(m_explanationButton, &IconButton::clicked, this, &ResultDetailScreen::showExplanation);
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 8, 8);
    row->addStretch();
    row->addWidget(m_favoriteButton);
    row->addWidget(m_explanationButton);
    return bar;
}

void ResultDetailScreen::showStatistics(
    const AsyncValue<std::shared_ptr<QuizStatisticManager>>& statistics) {
    // An error is only logged; the button state then comes from the null manager below.
    if (statistics.hasError()) {
        log::debug(kLogSource, "Could not load the statistics", statistics.errorMessage());
    }
    // Any state without data, such as loading or an error, drops the manager, which disables the
    // button. m_isFavorite then keeps its last value.
    m_statisticManager = statistics.hasData() ? statistics.value() : nullptr;
    if (m_statisticManager) {
        m_isFavorite = m_statisticManager->isFavorite(m_result.questionId);
    }
    refreshFavorite();
}

void ResultDetailScreen::refreshFavorite() {
    // The button is enabled exactly when a manager is held; the glyph, its colour and the label
    // follow m_isFavorite.
    m_favoriteButton->setEnabled(m_statisticManager != nullptr);
    m_favoriteButton->setGlyph(
        m_isFavorite ? Icon::Favorite : Icon::FavoriteBorder,
        m_isFavorite ? std::optional(statusColors::favourite) : std::nullopt);
    m_favoriteButton->setLabel(text(m_isFavorite ? "quiz.favorite.remove" : "quiz.favorite.add"));
}

// The shown mark is the one the statistics hold afterwards, which is the one their file holds.
void ResultDetailScreen::handleFavoriteToggle() {
    // A no-op while no manager is held, for example before the statistics have loaded.
    if (!m_statisticManager) {
        return;
    }
    const char* failure = nullptr;
    try {
        // A false return from markFavorite is treated like a thrown failure and gets the same
        // message.
        if (!m_statisticManager->markFavorite(m_result.questionId, !m_isFavorite)) {
            failure = "resultDetail.favoriteFailed";
        }
    } catch (const NotDurableError& error) {
        log::debug(kLogSource, "The favourite mark may not be stored durably", error.what());
        failure = "resultDetail.favoriteNotDurable";
    } catch (const std::exception& error) {
        log::debug(kLogSource, "Could not save the favourite mark", error.what());
        failure = "resultDetail.favoriteFailed";
    }
    // The mark is read back in every outcome, so after a failed write the button shows what the
    // manager still holds.
    m_isFavorite = m_statisticManager->isFavorite(m_result.questionId);
    refreshFavorite();
    // The message is shown after the refresh, so the button is already correct when it appears.
    if (failure) {
        showMessage(text(failure));
    }
}

void ResultDetailScreen::showExplanation() {
    // Reached from the explanation button, which exists only when m_question is set.
    const int id = m_question->explanationId;
    const auto found = std::ranges::find(m_quiz.explanations, id, &Explanation::id);
    // If the id is not among the quiz's explanations, an explanation with id 0 and the localised
    // fallback text is shown instead.
    const Explanation shown =
        found != m_quiz.explanations.end()
            ? *found
            : Explanation{.id = 0, .text = text("resultDetail.noExplanation").toStdString()};
    // The route gets the explanation to show together with all of the quiz's explanations.
    context().router.push("/explanation",
                          ExplanationRouteArgument{shown, m_quiz.explanations.toVector()});
}

}  // namespace trainer
