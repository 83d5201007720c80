#include "app/authoring/edit_questions_screen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "app/shell/app_theme.h"
#include "app/shell/route_arguments.h"
#include "app/shell/router.h"
#include "app/widgets/card.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/floating_action_button.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/layouts.h"
#include "app/widgets/loading_stack.h"
#include "domain/config/app_config.h"
#include "domain/support/log.h"
#include "state/quiz_manager_provider.h"
#include "state/quiz_notifier.h"
#include "state/state_container.h"

namespace trainer {
namespace {

void logLine(const std::string& message) {
    log::debug("EditQuestionsScreen: " + message);
}

bool popResultIsTrue(const std::any& result) {
    const bool* value = std::any_cast<bool>(&result);
    return value != nullptr && *value;
}

}  // namespace

EditQuestionsScreen::EditQuestionsScreen(ScreenContext& context, QuizListItem quizItem,
                                         QWidget* parent)
    : Screen(context, parent),
      m_quizItem(std::move(quizItem)),
      m_importButton(new IconButton(Icon::UploadFile)),
      m_filterLabel(new QLabel),
      m_filterChoice(new QComboBox),
      m_rows(new QVBoxLayout),
      m_empty(new QLabel) {
    setObjectName("editQuestionsScreen");
    m_importButton->setObjectName("importQuestionsButton");
    m_importButton->hide();
    connect(m_importButton, &IconButton::clicked, this, &EditQuestionsScreen::openImport);
    m_header = makeHeader(
        {.showBackButton = true, .actions = {m_importButton, makeHelpButton("edit-questions")}});

    auto* filterCard = new Card;
    filterCard->setObjectName("categoryFilterCard");
    m_filterChoice->setObjectName("categoryFilter");
    m_filterLabel->setBuddy(m_filterChoice);
    filterCard->column()->addWidget(m_filterLabel);
    filterCard->column()->addWidget(m_filterChoice);
    connect(m_filterChoice, &QComboBox::activated, this, [this](int index) {
        const QVariant id = m_filterChoice->itemData(index);
        m_filter = id.isValid() ? std::optional<int>(id.toInt()) : std::nullopt;
        showQuestions();
    });

    m_empty->setObjectName("noQuestionsText");
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(16, 16, 16, 16 + FloatingActionButton::kSize);
    column->setSpacing(12);
    column->addWidget(filterCard);
    column->addLayout(m_rows);
    column->addWidget(m_empty);
    column->addStretch();
    auto* scroll = scrollingArea(list);
    m_body = new LoadingStack(scroll);
    m_body->setObjectName("editQuestionsBody");

    auto* layout = flatColumn(this);
    layout->addWidget(m_header);
    layout->addWidget(m_body, 1);

    m_addButton = new FloatingActionButton(Icon::Add, this);
    m_addButton->setObjectName("addQuestionButton");
    m_addButton->hide();
    connect(m_addButton, &FloatingActionButton::clicked, this,
            [this] { openEditor(std::nullopt); });

    translateWith([this] { retranslate(); });
    m_quiz =
        context.state.watch(quizProvider(m_quizItem),
                            [this](const AsyncValue<LoadedQuiz>& loaded) { showQuiz(loaded); });
}

void EditQuestionsScreen::showQuiz(const AsyncValue<LoadedQuiz>& loaded) {
    m_state = loaded;
    m_importButton->setVisible(loaded.hasData());
    m_addButton->setVisible(loaded.hasData());
    showState(*m_body, loaded, text("editQuestions.loadError"), [this](const LoadedQuiz&) {
        fillFilter();
        showQuestions();
    });
}

void EditQuestionsScreen::fillFilter() {
    const Quiz& quiz = m_state.value().quiz;
    m_filterChoice->clear();
    m_filterChoice->addItem(text("editQuestions.allCategories"));
    for (const QuestionCategory& category : quiz.categories) {
        m_filterChoice->addItem(QString::fromStdString(category.name), category.id);
    }
    const int selected = m_filter ? m_filterChoice->findData(*m_filter) : 0;
    if (selected < 0) {
        m_filter.reset();
    }
    m_filterChoice->setCurrentIndex(std::max(selected, 0));
}

void EditQuestionsScreen::showQuestions() {
    clearLayout(m_rows);
    if (!m_state.hasData()) {
        return;
    }
    const Quiz& quiz = m_state.value().quiz;
    int shown = 0;
    for (const Question& question : quiz.questions) {
        if (!question.isUserCreated() || (m_filter && question.questionCategoryId != *m_filter)) {
            continue;
        }
        const auto category = std::find_if(
            quiz.categories.begin(), quiz.categories.end(),
            [&](const QuestionCategory& c) { return c.id == question.questionCategoryId; });
        const QString categoryName = category == quiz.categories.end()
                                         ? text("editQuestions.uncategorized")
                                         : QString::fromStdString(category->name);
        auto* card = new Card;
        card->setObjectName("userQuestionCard");
        card->setAccessibleName(QString::fromStdString(question.text));
        auto* title = new QLabel(QString::fromStdString(question.text));
        title->setObjectName("questionTitle");
        title->setWordWrap(true);
        title->setTextFormat(Qt::PlainText);
        auto* subtitle = new QLabel(text("editQuestions.category", categoryName));
        subtitle->setObjectName("questionCategory");
        subtitle->setProperty(textRole::kProperty, textRole::muted);
        auto* edit = new IconButton(Icon::Edit);
        edit->setObjectName("editQuestionButton");
        edit->setLabel(text("editQuestions.editQuestionTooltip"));
        connect(edit, &IconButton::clicked, this, [this, question] { openEditor(question); });
        auto* remove = new IconButton(Icon::Delete);
        remove->setObjectName("deleteQuestionButton");
        remove->setColor(AppTheme::current().colors.error);
        remove->setLabel(text("editQuestions.deleteQuestionTooltip"));
        connect(remove, &IconButton::clicked, this, [this, question] { confirmDelete(question); });
        auto* texts = new QVBoxLayout;
        texts->addWidget(title);
        texts->addWidget(subtitle);
        auto* row = new QHBoxLayout;
        row->addLayout(texts, 1);
        row->addWidget(edit);
        row->addWidget(remove);
        card->column()->addLayout(row);
        m_rows->addWidget(card);
        ++shown;
    }
    m_empty->setVisible(shown == 0);
}

void EditQuestionsScreen::openEditor(const std::optional<Question>& question) {
    RouteArguments arguments{{"quizItem", m_quizItem}};
    if (question) {
        arguments["question"] = *question;
    }
    const bool isNew = !question;
    context().router.push("/edit-question", arguments, [this, isNew](const std::any& result) {
        if (isNew && popResultIsTrue(result)) {
            logLine("Received success from EditQuestionScreen, refreshing...");
            reload();
        }
    });
}

void EditQuestionsScreen::openImport() {
    if (!m_state.hasData()) {
        return;
    }
    auto manager = std::make_shared<QuizManager>(
        context().state.read(installedAssetsProvider).value(), AppConfig::instance());
    context().router.push("/import-questions",
                          RouteArguments{{"quiz", m_state.value()}, {"quizManager", manager}},
                          [this](const std::any& result) {
                              if (popResultIsTrue(result)) {
                                  reload();
                              }
                          });
}

void EditQuestionsScreen::confirmDelete(const Question& question) {
    auto* dialog =
        ConfirmDialog::ask(this,
                           {.title = text("editQuestions.deleteDialogTitle"),
                            .text = text("editQuestions.deleteDialogContent", question.text) +
                                    "\n\n" + text("editQuestions.deleteDialogHistoryWarning"),
                            .cancel = text("common.cancel"),
                            .confirm = text("common.delete"),
                            .destructive = true},
                           [this, question] {
                               if (isStillShown()) {
                                   deleteQuestion(question);
                               }
                           });
    connect(dialog, &QDialog::rejected, this, [] { logLine("Question deletion cancelled."); });
}

void EditQuestionsScreen::deleteQuestion(const Question& question) {
    const std::string id = std::to_string(question.id);
    logLine("Deleting question " + id);
    QuizNotifier* notifier = context().state.notifier(quizProvider(m_quizItem));
    const bool deleted = notifier != nullptr && notifier->deleteUserQuestion(question.id);
    if (!isStillShown()) {
        return;
    }
    if (deleted) {
        logLine("Question " + id + " deleted.");
        showMessage(text("editQuestions.deleteSuccess"));
    } else {
        logLine("Deleting question " + id + " failed.");
        showMessage(text("editQuestions.deleteError"));
    }
}

void EditQuestionsScreen::reload() {
    context().state.invalidate(quizProvider(m_quizItem));
}

void EditQuestionsScreen::retranslate() {
    m_header->setTitle(text("editQuestions.title"));
    m_importButton->setLabel(text("editQuestions.importQuestions"));
    m_addButton->setLabel(text("editQuestions.createQuestion"));
    m_filterLabel->setText(text("editQuestions.filterByCategory"));
    m_empty->setText(text("editQuestions.noQuestions"));
    m_filterChoice->setAccessibleName(m_filterLabel->text());
    showQuiz(m_state);
}

}  // namespace trainer
