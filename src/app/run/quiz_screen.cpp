/*
 * Drives the screen of one quiz run. A shared QuizRun holds all run state, and the screen only
 * reads it back. Each user action calls into the run and then refresh(), which redraws the cards,
 * header and bottom bar from that state. When the run's show count differs from the one last laid
 * out, showQuestion first rebuilds the shuffled answer cards. An action that returns a
 * StopCondition goes through follow into handleSessionEnd. That either leaves on an abort, or
 * freezes the run and completes it in a zero-delay timer that holds the run itself. A run refused
 * at construction gets only a header and one line.
 */
#include "app/run/quiz_screen.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <optional>
#include <tuple>
#include <utility>

#include "app/run/answer_card.h"
#include "app/run/answer_history_mark.h"
#include "app/run/question_feedback_dialog.h"
#include "app/run/quiz_navigation_drawer.h"
#include "app/run/run_result_dialog.h"
#include "app/run/run_routes.h"
#include "app/run/run_texts.h"
#include "app/run/start_quiz_screen.h"
#include "app/shell/app_theme.h"
#include "app/shell/router.h"
#include "app/shell/utf8_text.h"
#include "app/widgets/achievement_announcement.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/layouts.h"
#include "app/widgets/push_button.h"
#include "app/widgets/status_colors.h"
#include "domain/config/app_config.h"
#include "domain/support/log.h"
#include "domain/support/random_source.h"
#include "domain/training/quiz_statistic_manager.h"

namespace trainer {
namespace {

constexpr const char* kLogSource = "QuizScreen";
// Fixed width shared by the empty bottom-bar slots and the header's drawer slot, so a slot keeps
// the room of one icon button.
constexpr int kSlotWidth = 48;
// At this many seconds left or fewer the countdown takes the warning colour: 30 switches, 31 still
// uses the window text colour.
constexpr int kRedFromSeconds = 30;
// The answers' text keeps this much of the page width free (margins and card padding).
constexpr int kAnswerWidthInset = 48;

// A placeholder that refreshBottomBar shows when the buttons on its side are all hidden, keeping
// that side's width.
QWidget* emptySlot(const char* objectName) {
    auto* slot = new QWidget;
    slot->setObjectName(objectName);
    slot->setFixedWidth(kSlotWidth);
    return slot;
}

IconButton* actionButton(Icon icon, const char* objectName) {
    auto* button = new IconButton(icon);
    button->setObjectName(objectName);
    return button;
}

// Looks the id up in quiz.explanations; when no explanation has it, falls back to one with id 0
// carrying the given placeholder text.
Explanation explanationFor(const Quiz& quiz, int explanationId, const QString& placeholder) {
    const auto found = std::ranges::find(quiz.explanations, explanationId, &Explanation::id);
    if (found != quiz.explanations.end()) {
        return *found;
    }
    return {.id = 0, .text = placeholder.toStdString()};
}

// Completes the run and applies it to the statistics: what was stored besides the run, or none
// when the run itself could not be stored (logged).
std::optional<StoredRunParts> completeRun(QuizRun& run, AchievementAnnouncer* announcer) {
    // Every exception ends in a log line and nullopt, so the timer callback in handleSessionEnd
    // never lets one escape into the event loop.
    try {
        return run.complete(announcer);
    } catch (const std::exception& error) {
        log::severe(kLogSource, "Could not complete the run", error.what());
    } catch (...) {
        log::severe(kLogSource, "Could not complete the run", "unknown error");
    }
    return std::nullopt;
}

// Maps each part kind to its localised name; a board part also embeds the localised name of its
// period, looked up under "leaderboard.period." followed by the period.
QString partName(const RunPart& part, const Localisation& localisation) {
    switch (part.kind) {
        case RunPart::Kind::history:
            return localisation.tr("quiz.notSaved.history");
        case RunPart::Kind::statistics:
            return localisation.tr("quiz.notSaved.statistics");
        case RunPart::Kind::achievements:
            return localisation.tr("quiz.notSaved.achievements");
        case RunPart::Kind::leaderboards:
            return localisation.tr("quiz.notSaved.leaderboards");
        case RunPart::Kind::board:
            return localisation.tr("quiz.notSaved.board",
                                   localisation.tr("leaderboard.period." + utf8Text(part.period)));
    }
    // Reached only for a kind outside the enumerators handled above.
    return {};
}

QString partList(const std::vector<RunPart>& parts, const Localisation& localisation) {
    QStringList names;
    for (const RunPart& part : parts) {
        names << partName(part, localisation);
    }
    // Joins the names the way the locale joins lists. An empty vector gives an empty string, which
    // notSavedText tests to pick its message.
    return localisation.locale().createSeparatedList(names);
}

// One sentence that names every part a fresh start lacks, and every part it reads that may not
// survive a power loss; empty when there is none.
QString notSavedText(const StoredRunParts& stored, const Localisation& localisation) {
    // runEndNotice splits what was stored into parts not saved and parts not durable. The three
    // keys below cover both, only the first, or only the second.
    const RunEndNotice notice = runEndNotice(stored);
    const QString notSaved = partList(notice.notSaved, localisation);
    const QString notDurable = partList(notice.notDurable, localisation);
    if (!notSaved.isEmpty() && !notDurable.isEmpty()) {
        return localisation.tr("quiz.notSaved.andNotDurable", notSaved, notDurable);
    }
    if (!notSaved.isEmpty()) {
        return localisation.tr("quiz.notSaved.message", notSaved);
    }
    if (!notDurable.isEmpty()) {
        return localisation.tr("quiz.notSaved.notDurable", notDurable);
    }
    return {};
}

}  // namespace

QuizScreen::QuizScreen(ScreenContext& context, RunSetup setup, QWidget* parent)
    : Screen(context, parent) {
    setObjectName("quizScreen");
    // An empty id list never builds a run. An invalid_argument from QuizRun is logged at debug
    // level, and both cases lead to the refusal page.
    if (!setup.questionIds.empty()) {
        try {
            m_run = std::make_shared<QuizRun>(
                std::move(setup),
                RunSurroundings{AppConfig::instance().resultsPath(), context.clock,
                                context.monotonicClock, [screen = QPointer<QuizScreen>(this)] {
                                    // The QPointer turns null once the screen is destroyed, so the
                                    // run then sees its page as gone rather than reading a freed
                                    // screen.
                                    return screen && screen->isStillShown();
                                }});
        } catch (const std::invalid_argument& error) {
            log::debug(kLogSource, "Refusing the run", error.what());
        }
    }
    if (!m_run) {
        buildRefusal();
        return;
    }
    buildRun();
    // The first translation also lays out the first question.
    translateWith([this] { retranslate(); });
    // The countdown starts after the first layout. The total is minutes times 60, e.g. timeInMin 2
    // gives 120 seconds.
    m_countdownStart = context.monotonicClock->now();
    m_remainingSeconds = m_run->parameters().timeInMin * 60;
    refreshCountdown();
    // Only a timed run starts the timer; with timeInMin 0, remainingSeconds stays 0 and no tick
    // ever ends the run.
    if (m_run->parameters().timeInMin > 0) {
        m_countdown->start();
    }
}

// The refusal page: a header with a back arrow and one stretching line, whose text follows
// language changes through translateWith.
void QuizScreen::buildRefusal() {
    auto* line = new QLabel;
    line->setObjectName("noQuestionsLine");
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeHeader({.showBackButton = true}));
    layout->addWidget(line, 1);
    translateWith([this, line] { line->setText(text("quiz.noQuestions")); });
}

// Builds every widget once; what is visible or enabled is decided later by refresh and
// refreshBottomBar from the run's state.
void QuizScreen::buildRun() {
    m_historyMark = new AnswerHistoryMark;
    m_countdownLabel = new QLabel;
    m_countdownLabel->setObjectName("countdownLabel");
    m_drawerButton = actionButton(Icon::Menu, "drawerButton");
    connect(m_drawerButton, &IconButton::clicked, this, &QuizScreen::openDrawer);
    // The drawer button sits in a fixed-width slot, so hiding it in refresh leaves the header's
    // other actions in place.
    auto* drawerSlot = new QWidget;
    drawerSlot->setFixedWidth(kSlotWidth);
    auto* drawerSlotLayout = new QHBoxLayout(drawerSlot);
    drawerSlotLayout->setContentsMargins(0, 0, 0, 0);
    drawerSlotLayout->addWidget(m_drawerButton);
    // The back arrow does not navigate by itself; askToLeave asks first and only a confirmed abort
    // leaves.
    m_header = makeHeader({.showBackButton = true,
                           .actions = {m_historyMark, m_countdownLabel, drawerSlot},
                           .onBackPressed = [this] { askToLeave(); }});

    m_questionCard = new QWidget;
    m_questionCard->setObjectName("questionCard");
    m_questionText = new QLabel;
    m_questionText->setObjectName("questionText");
    m_questionText->setTextFormat(Qt::PlainText);
    m_questionText->setWordWrap(true);
    m_questionText->setAlignment(Qt::AlignCenter);
    m_questionText->setProperty(textRole::kProperty, textRole::title);
    auto* questionLayout = new QVBoxLayout(m_questionCard);
    questionLayout->setContentsMargins(16, 16, 16, 16);
    questionLayout->addWidget(m_questionText);

    auto* cards = new QWidget;
    m_cardColumn = new QVBoxLayout(cards);
    m_cardColumn->setContentsMargins(16, 0, 16, 8);
    m_cardColumn->setSpacing(8);

    auto* layout = flatColumn(this);
    layout->addWidget(m_header);
    layout->addWidget(m_questionCard);
    layout->addWidget(cards, 1);
    layout->addWidget(buildBottomBar());

    // The drawer's choice goes through jumpTo, which moves the run and refreshes the page.
    m_drawer = new QuizNavigationDrawer(this, [this](std::size_t index) { jumpTo(index); });
    m_countdown = new QTimer(this);
    m_countdown->setObjectName("countdownTimer");
    // The tick only triggers a check: tick recomputes the time left from the monotonic clock, so a
    // late tick does not shift the end.
    m_countdown->setInterval(static_cast<int>(context().timings.clockTick.count()));
    connect(m_countdown, &QTimer::timeout, this, &QuizScreen::tick);
}

QWidget* QuizScreen::buildBottomBar() {
    m_feedbackButton = actionButton(Icon::Feedback, "questionFeedbackButton");
    connect(m_feedbackButton, &IconButton::clicked, this, &QuizScreen::handleFeedback);
    m_flagButton = actionButton(Icon::OutlinedFlag, "reviewFlagButton");
    connect(m_flagButton, &IconButton::clicked, this, &QuizScreen::handleMarkForReview);
    m_leftSpace = emptySlot("leftSpace");
    m_status = new QLabel;
    m_status->setObjectName("statusLine");
    // Rich text because refreshBottomBar writes coloured bold figures when the reveal is on.
    m_status->setTextFormat(Qt::RichText);
    m_status->setStyleSheet("font-size: 16px; font-weight: 500;");
    m_favoriteButton = actionButton(Icon::FavoriteBorder, "favoriteButton");
    connect(m_favoriteButton, &IconButton::clicked, this, &QuizScreen::handleFavoriteToggle);
    m_explanationButton = actionButton(Icon::Help, "explanationButton");
    connect(m_explanationButton, &IconButton::clicked, this, &QuizScreen::showExplanation);
    m_submitButton = actionButton(Icon::CheckCircle, "submitButton");
    connect(m_submitButton, &IconButton::clicked, this, &QuizScreen::handleSubmit);
    m_nextButton = actionButton(Icon::ArrowForward, "nextButton");
    connect(m_nextButton, &IconButton::clicked, this, &QuizScreen::handleNext);
    m_rightSpace = emptySlot("rightSpace");
    // Hidden until showEndFailure puts it where the status line stood, as the way back after a
    // failed completion.
    m_endFailedButton = new PushButton;
    m_endFailedButton->setObjectName("endFailedDashboardButton");
    m_endFailedButton->hide();
    connect(m_endFailedButton, &QPushButton::clicked, this,
            [this] { returnToDashboard(m_run->quiz()); });

    auto* bar = new QWidget;
    bar->setObjectName("quizBottomBar");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 8, 8);
    // Left group, a stretch, the status (or the failure button), a stretch, then the right group.
    // The two stretches keep the status between the groups.
    for (QWidget* left : {static_cast<QWidget*>(m_feedbackButton),
                          static_cast<QWidget*>(m_flagButton), m_leftSpace}) {
        row->addWidget(left);
    }
    row->addStretch();
    row->addWidget(m_status);
    row->addWidget(m_endFailedButton);
    row->addStretch();
    for (QWidget* right :
         {static_cast<QWidget*>(m_favoriteButton), static_cast<QWidget*>(m_explanationButton),
          static_cast<QWidget*>(m_submitButton), static_cast<QWidget*>(m_nextButton),
          m_rightSpace}) {
        row->addWidget(right);
    }
    return bar;
}

bool QuizScreen::isCountdownRunning() const {
    // A refused run never builds the timer, so the pointer can be null here.
    return m_countdown && m_countdown->isActive();
}

void QuizScreen::handleAnswerSelection(int answerId) {
    // Every handler first checks m_run, since a refused screen has no run and none of the run
    // widgets.
    if (!m_run) {
        return;
    }
    m_run->selectAnswer(answerId);
    refresh();
}

void QuizScreen::handleSubmit() {
    // canSubmit already refuses a frozen run or an empty selection. The submit itself runs inside
    // guarded, with a log text and the quiz.submitFailed message.
    if (!m_run || !m_run->canSubmit()) {
        return;
    }
    guarded("Could not record the answer", text("quiz.submitFailed"),
            [this] { follow(m_run->submit()); });
}

void QuizScreen::handleNext() {
    if (m_run) {
        follow(m_run->goToNextQuestion());
    }
}

void QuizScreen::handleMarkForReview() {
    if (m_run) {
        follow(m_run->markForReview());
    }
}

void QuizScreen::handleFavoriteToggle() {
    if (m_run) {
        m_run->toggleFavorite();
        refresh();
    }
}

void QuizScreen::handleFeedback() {
    if (m_run) {
        // The dialog gets the shown question's id and the quiz id.
        QuestionFeedbackDialog::ask(this, context(), m_run->currentQuestion().id, m_run->quiz().id);
    }
}

void QuizScreen::showExplanation() {
    if (!m_run) {
        return;
    }
    const Quiz& quiz = m_run->quiz();
    // The explanation page gets the current question's explanation, or the placeholder text,
    // together with the quiz's whole explanation list.
    context().router.push(
        "/explanation",
        ExplanationRouteArgument{explanationFor(quiz, m_run->currentQuestion().explanationId,
                                                text("quiz.noExplanation")),
                                 quiz.explanations.toVector()});
}

void QuizScreen::openDrawer() {
    // No drawer once the end has begun, so no jump can be asked for while the run is frozen.
    if (m_run && !m_run->isEnding()) {
        m_drawer->open(*m_run);
    }
}

void QuizScreen::jumpTo(std::size_t index) {
    if (m_run) {
        m_run->jumpTo(index);
        refresh();
    }
}

// After an action: a new question lays out its answers; an end goes its way.
void QuizScreen::follow(RunStep step) {
    // Refresh comes first, so a new question is laid out and the state the action left is shown
    // before any end takes over.
    refresh();
    if (step) {
        handleSessionEnd(*step);
    }
}

void QuizScreen::askToLeave() {
    if (!m_run) {
        return;
    }
    // Counts recorded results, review marks included, against all the run's questions, e.g. 3
    // results of 10.
    const int results =
        static_cast<int>(m_run->session().currentSession().questionsInSession.size());
    const int total = static_cast<int>(m_run->questionIds().size());
    // Kept in a QPointer so an end of the run itself can reject the dialog; only its confirm
    // button takes the abort path.
    m_exitDialog = ConfirmDialog::ask(this,
                                      {.title = text("quiz.exitDialog.title"),
                                       .text = text("quiz.exitDialog.content", results, total),
                                       .cancel = text("quiz.exitDialog.continueButton"),
                                       .confirm = text("quiz.exitDialog.abortButton"),
                                       .destructive = true},
                                      [this] { handleSessionEnd(StopCondition::USER_ABORTED); });
}

void QuizScreen::handleSessionEnd(StopCondition condition) {
    if (!m_run) {
        return;
    }
    // Every end stops the countdown, an abort included, so no later tick can raise TIME_UP.
    m_countdown->stop();
    if (condition == StopCondition::USER_ABORTED) {
        // An abort does not freeze or complete the run. It leaves only if the page is still shown,
        // and otherwise does nothing.
        if (isStillShown()) {
            leaveForTheStartScreen();
        }
        return;
    }
    // The run ended by itself: the question whether to leave it has no answer any more.
    if (m_exitDialog) {
        m_exitDialog->reject();
    }
    // Only the first end that is not an abort goes on; a second one, e.g. time up after the last
    // submit, returns here, so the completion runs once.
    if (!m_run->beginEnd()) {
        return;
    }
    // This refresh happens after the freeze, so the drawer, flag, favourite and Next controls show
    // as disabled.
    refresh();
    // The completion goes on when the screen goes (an abort during the end): it holds the run
    // itself, and only the dialog needs the screen.
    const QPointer<QuizScreen> screen(this);
    const auto run = m_run;
    const auto announcer =
        std::make_shared<AchievementAnnouncement>(this, context().router, context().localisation);
    // The completion waits until the current event is handled. It uses the application as context
    // so it still runs when the screen is gone, and the captured shared pointers keep the run and
    // the announcer alive.
    QTimer::singleShot(0, QCoreApplication::instance(), [screen, run, announcer] {
        const std::optional<StoredRunParts> stored = completeRun(*run, announcer.get());
        // By now the completion has happened in any case; only the dialog and the message need a
        // screen that is still shown.
        if (!screen || !screen->isStillShown()) {
            return;
        }
        if (!stored) {
            screen->showEndFailure();
            return;
        }
        screen->showResultDialog();
        if (const QString notSaved = notSavedText(*stored, screen->context().localisation);
            !notSaved.isEmpty()) {
            screen->showMessage(notSaved);
        }
    });
}

// A fresh start screen takes the run's place, on the tab the run was started from.
void QuizScreen::leaveForTheStartScreen() {
    Router& router = context().router;
    // The mode is read from the run before the route changes.
    const QuizMode mode = m_run->mode();
    router.go("/start-quiz", m_run->quiz());
    // The tab is chosen only when the page the router now shows is a start screen.
    if (auto* start = qobject_cast<StartQuizScreen*>(router.currentPage())) {
        start->showTabOf(mode);
    }
}

void QuizScreen::tick() {
    // duration_cast truncates, so 44.9 seconds on the monotonic clock count as 44.
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(
        context().monotonicClock->now() - m_countdownStart);
    const int total = m_run->parameters().timeInMin * 60;
    // The end comes at the first tick that finds nothing left, one second after 00:00.
    if (elapsed.count() > total) {
        m_remainingSeconds = 0;
        m_countdown->stop();
        handleSessionEnd(StopCondition::TIME_UP);
        return;
    }
    // E.g. a total of 120 with 45 seconds elapsed leaves 75; an elapsed of exactly 120 still shows
    // 00:00.
    m_remainingSeconds = total - static_cast<int>(elapsed.count());
    refreshCountdown();
}

void QuizScreen::refreshCountdown() {
    // The label is hidden for untimed runs, yet still gets its text.
    m_countdownLabel->setVisible(m_run->parameters().timeInMin >= 1);
    m_countdownLabel->setText(countdownText(m_remainingSeconds));
    // The warning colour is fixed; otherwise the palette's window text colour follows the theme.
    const QString colour = m_remainingSeconds <= kRedFromSeconds
                               ? QColor::fromRgba(0xFFF44336).name()
                               : QStringLiteral("palette(window-text)");
    m_countdownLabel->setStyleSheet(
        QStringLiteral("font-size: 20px; font-weight: 700; color: %1;").arg(colour));
}

// A question that becomes current shows its answers in a new random order.
void QuizScreen::showQuestion() {
    // Notes which show is laid out, so refresh rebuilds the cards only when the run reports a new
    // show.
    m_laidOutShows = m_run->questionShows();
    // Submit and Next that brought the question go on with it: their focus goes to its answers.
    const bool answersHadFocus = std::ranges::any_of(m_cards, &QWidget::hasFocus) ||
                                 m_submitButton->hasFocus() || m_nextButton->hasFocus();
    // Out of the column at once: for one layout pass both sets would ask for their sum.
    for (AnswerCard* card : m_cards) {
        m_cardColumn->removeWidget(card);
        card->hide();
        // deleteLater defers the deletion to the event loop, so no card is destroyed while a
        // signal it sent is still being handled.
        card->deleteLater();
    }
    m_cards.clear();
    const Question& question = m_run->currentQuestion();
    m_questionText->setText(QString::fromStdString(question.text));
    // A copy, so the shuffle never reorders the quiz's own answers; each new show draws a new
    // order from the context's random source.
    std::vector<Answer> answers = question.answers;
    shuffle(answers, *context().random);
    for (const Answer& answer : answers) {
        auto* card = new AnswerCard(answer);
        // The lambda captures the answer id, not the card, so the handler needs nothing of the
        // card once it is gone.
        connect(card, &AnswerCard::clicked, this,
                [this, id = answer.id] { handleAnswerSelection(id); });
        m_cardColumn->addWidget(card, 1);
        m_cards.push_back(card);
    }
    // The cards are made after the bottom bar, but stand above it.
    std::vector<QWidget*> readingOrder{m_drawerButton};
    readingOrder.insert(readingOrder.end(), m_cards.begin(), m_cards.end());
    // Tab order runs from the drawer button through the cards in their shuffled order.
    chainTabOrder(readingOrder);
    keepFocusOnPage(answersHadFocus);
    fitAnswers();
}

// The focus does not go with the answers it stood on: it stays in the answers, and the page takes
// it when nothing on the page holds it.
void QuizScreen::keepFocusOnPage(bool answersHadFocus) {
    // A screen that is not visible moves no focus.
    if (!isVisible()) {
        return;
    }
    if (answersHadFocus && !m_cards.empty()) {
        // The column would show the card only on its next pass; the focus needs it shown now.
        m_cards.front()->show();
        m_cards.front()->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QWidget* focused = QApplication::focusWidget();
    // The page takes the focus when nothing holds it, or when the focused widget is in this window
    // but outside the page.
    if (focused == nullptr ||
        (focused->window() == window() && focused != this && !isAncestorOf(focused))) {
        setFocus(Qt::OtherFocusReason);
    }
}

void QuizScreen::fitAnswers() {
    // Before the first layout the width is 0, so 480 is assumed. Either way the text may use the
    // width minus 48, e.g. 432.
    const int pageWidth = width() > 0 ? width() : 480;
    m_answerFontSize = fittedAnswerFontSize(longestAnswerText(m_run->currentQuestion()),
                                            pageWidth - kAnswerWidthInset, font());
}

void QuizScreen::refresh() {
    // m_laidOutShows starts empty, so the first refresh, from the first retranslate, always lays
    // out a question.
    if (m_run->questionShows() != m_laidOutShows) {
        showQuestion();
    }
    const QuizRun& run = *m_run;
    const Question& question = run.currentQuestion();
    const std::vector<int>& selected = run.selection(question.id);
    const bool frozen = run.isEnding();
    for (AnswerCard* card : m_cards) {
        const bool isSelected = std::ranges::find(selected, card->answer().id) != selected.end();
        // answerLook decides the card's look from its answer, the submit, the reveal and whether
        // it is selected.
        card->showState(answerLook(card->answer(), run.isSubmitted(), run.reveals(), isSelected),
                        isSelected, run.isSubmitted(), m_answerFontSize);
    }
    // In an exam the history mark is hidden. In training it shows the statistic the manager holds
    // for this question.
    if (run.isExam()) {
        m_historyMark->hide();
    } else {
        m_historyMark->showStatistic(run.statisticManager()->statistics().find(question.id),
                                     context().localisation);
    }
    // In training the drawer appears only after a submit; in an exam it is always shown. It is
    // disabled while the run is frozen.
    m_drawerButton->setVisible(run.isExam() || run.isSubmitted());
    m_drawerButton->setEnabled(!frozen);
    refreshBottomBar();
}

void QuizScreen::refreshBottomBar() {
    const QuizRun& run = *m_run;
    const bool submitted = run.isSubmitted();
    const bool frozen = run.isEnding();
    const bool reveal = run.parameters().showCorrectOnSubmit;
    const int questionId = run.currentQuestion().id;

    // Feedback is offered only in training after a submit, the review flag only in an exam before
    // one.
    m_feedbackButton->setVisible(!run.isExam() && submitted);
    m_flagButton->setVisible(run.isExam() && !submitted);
    m_flagButton->setEnabled(!frozen);
    const bool marked = run.isMarkedForReview(questionId);
    m_flagButton->setGlyph(marked ? Icon::Flag : Icon::OutlinedFlag,
                           marked ? std::optional(QColor::fromRgba(0xFFFF9800)) : std::nullopt);
    m_flagButton->setLabel(
        text(marked ? "quiz.unmarkForReview.tooltip" : "quiz.markForReview.tooltip"));
    // The left space fills in only when both left buttons are hidden.
    m_leftSpace->setVisible(m_feedbackButton->isHidden() && m_flagButton->isHidden());

    const auto& results = run.session().currentSession().questionsInSession;
    const int total = static_cast<int>(run.questionIds().size());
    // With the reveal: correct, then every other result, then the total, e.g. 7 results with 5
    // correct of 20 give 5/2/20. Without it only 7/20.
    if (reveal) {
        const auto correct = std::ranges::count_if(
            results, [](const QuestionResult& result) { return result.answeredCorrectly; });
        m_status->setText(
            QStringLiteral("<b style=\"color: %1\">%2</b>/<b style=\"color: %3\">%4</b>/%5")
                .arg(statusColors::correct.name())
                .arg(correct)
                .arg(statusColors::wrong.name())
                .arg(static_cast<long long>(results.size()) - correct)
                .arg(total));
    } else {
        m_status->setText(QString::number(results.size()) + "/" + QString::number(total));
    }

    m_favoriteButton->setVisible(submitted);
    m_favoriteButton->setEnabled(!frozen);
    const bool favourite = run.isCurrentFavorite();
    m_favoriteButton->setGlyph(favourite ? Icon::Favorite : Icon::FavoriteBorder,
                               favourite ? std::optional(statusColors::favourite) : std::nullopt);
    m_favoriteButton->setLabel(text(favourite ? "quiz.favorite.remove" : "quiz.favorite.add"));
    // Needs a submit, the reveal on, and an explanation id above 0.
    m_explanationButton->setVisible(submitted && reveal && run.currentQuestion().explanationId > 0);
    // Next takes Submit's place and its focus, which would otherwise go to the page's first
    // control.
    const bool submitHadFocus = m_submitButton->hasFocus();
    m_nextButton->setVisible(submitted && reveal);
    m_nextButton->setEnabled(!frozen);
    if (submitHadFocus && m_nextButton->isVisible() && m_nextButton->isEnabled()) {
        m_nextButton->setFocus(Qt::OtherFocusReason);
    }
    m_submitButton->setVisible(!submitted);
    // Enabled straight from canSubmit, so a frozen run or an empty selection keeps Submit
    // disabled.
    m_submitButton->setEnabled(run.canSubmit());
    // Fills the room of both hidden buttons when a submit without reveal leaves the last question
    // shown.
    m_rightSpace->setVisible(submitted && !reveal && run.isLastQuestion());
}

void QuizScreen::retranslate() {
    // The title is the localised name of the run's mode.
    m_header->setTitle(text(quizModeKey(m_run->mode())));
    m_drawerButton->setLabel(text("quiz.navigationDrawer.tooltip"));
    m_countdownLabel->setAccessibleName(text("quiz.timeRemaining"));
    m_feedbackButton->setLabel(text("quiz.feedback.button"));
    m_explanationButton->setLabel(text("quiz.showExplanation"));
    m_submitButton->setLabel(text("quiz.submit"));
    m_nextButton->setLabel(text("quiz.next"));
    m_endFailedButton->setText(text("results.backToDashboard"));
    m_drawer->setTexts(text("quiz.navigationDrawer.title"), text("quiz.navigationDrawer.question"));
    // Ends in a refresh, so every language change redraws the cards and the bar with the new
    // texts.
    refresh();
}

void QuizScreen::resizeEvent(QResizeEvent* event) {
    Screen::resizeEvent(event);
    if (!m_run) {
        return;
    }
    // The question card takes three tenths of the page height, e.g. 240 of 800 pixels.
    m_questionCard->setFixedHeight(height() * 3 / 10);
    // The font fit depends only on the width, so a change of height alone keeps the size.
    if (event->oldSize().width() != event->size().width()) {
        fitAnswers();
        refresh();
    }
}

void QuizScreen::showResultDialog() {
    const QuizRun& run = *m_run;
    // The dialog shows the session, the tally and the pass percentage; it is parented to the
    // window and deletes itself when closed.
    auto* dialog =
        new RunResultDialog(run.session().currentSession(), run.tally(),
                            run.parameters().percentageToPass, context().localisation, window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog->dashboardButton(), &QPushButton::clicked, this, [this, dialog] {
        dialog->accept();
        returnToDashboard(m_run->quiz());
    });
    connect(dialog->resultsButton(), &QPushButton::clicked, this, [this, dialog] {
        dialog->accept();
        // Both buttons close the dialog first. Results replaces the run's route with the results
        // page, passing the quiz, the session, the statistics and "quiz".
        context().router.replace(
            "/quiz-result", ResultsRouteArgument{m_run->quiz(), m_run->session().currentSession(),
                                                 m_run->statisticManager(), "quiz"});
    });
    dialog->open();
}

// The learner is not stranded: a short message, and the way back to the dashboard.
void QuizScreen::showEndFailure() {
    showMessage(text("quiz.endFailed"));
    // The status line gives up its place in the bar to the button back to the dashboard.
    m_status->hide();
    m_endFailedButton->show();
}

}  // namespace trainer
