/*
 * Shows one quiz's user-created questions as a card list filtered by category, and leads to the
 * question editor, the import page and a delete confirmation. The constructor builds the widgets
 * and watches the quiz's state entry, so each new value reaches showQuiz. showQuiz shows or hides
 * the add and import buttons and, through showState, refills the category filter and then the
 * rows. m_state and m_filter are shared by showQuiz, fillFilter and showQuestions, so the chosen
 * category survives a reload or a change of language. A new question or a finished import does not
 * patch the list: reload invalidates the quiz entry and the watch brings the fresh quiz.
 */
#include "app/authoring/edit_questions_screen.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <unordered_map>

#include "app/authoring/own_question_delegate.h"
#include "app/authoring/own_question_model.h"
#include "app/shell/app_theme.h"
#include "app/shell/route_arguments.h"
#include "app/shell/router.h"
#include "app/shell/utf8_text.h"
#include "app/widgets/card.h"
#include "app/widgets/card_list.h"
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

// Every debug line from this page carries the page's name, so its source is clear in the log.
void logLine(const std::string& message) {
    log::debug("EditQuestionsScreen: " + message);
}

// True only when the closed page returned a bool that is true; an empty result, or one of another
// type, makes the pointer form of any_cast yield null and counts as false.
bool popResultIsTrue(const std::any& result) {
    const bool* value = std::any_cast<bool>(&result);
    return value != nullptr && *value;
}

// The order of the row actions in the list.
enum RowAction : std::size_t { editAction, deleteAction };

}  // namespace

EditQuestionsScreen::EditQuestionsScreen(ScreenContext& context, QuizListItem quizItem,
                                         QWidget* parent)
    : Screen(context, parent),
      m_quizItem(std::move(quizItem)),
      m_importButton(new IconButton(Icon::UploadFile)),
      m_filterLabel(new QLabel),
      m_filterChoice(new QComboBox),
      m_model(new OwnQuestionModel(this)),
      m_list(new CardList(new OwnQuestionDelegate, false)),
      m_empty(new QLabel),
      m_unreadable(new QLabel) {
    setObjectName("editQuestionsScreen");
    m_importButton->setObjectName("importQuestionsButton");
    // Hidden until showQuiz sees loaded data; openImport checks m_state again in any case.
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
    // The "all categories" item carries no data, so its invalid QVariant clears the filter.
    // Picking a category with id 7 sets m_filter to 7, and showQuestions then keeps only questions
    // whose category id is 7. activated is emitted only for the user's choice, not for
    // fillFilter's setCurrentIndex.
    connect(m_filterChoice, &QComboBox::activated, this, [this](int index) {
        const QVariant id = m_filterChoice->itemData(index);
        m_filter = id.isValid() ? std::optional<int>(id.toInt()) : std::nullopt;
        showQuestions();
    });

    m_empty->setObjectName("noQuestionsText");
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_unreadable->setObjectName("unreadableQuestionsText");
    m_unreadable->setProperty(textRole::kProperty, textRole::error);
    m_unreadable->setAlignment(Qt::AlignCenter);
    m_unreadable->setWordWrap(true);
    m_unreadable->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_list->setObjectName("ownQuestionList");
    m_list->setModel(m_model);
    // Row actions are added in RowAction order, edit first and delete second, because actOnRow
    // compares the action index against that enum.
    m_editButton = m_list->addRowAction(Icon::Edit);
    m_editButton->setObjectName("editQuestionButton");
    m_deleteButton = m_list->addRowAction(Icon::Delete, AppTheme::current().colors.error);
    m_deleteButton->setObjectName("deleteQuestionButton");
    connect(
        m_list, &CardList::rowActionTriggered, this,
        [this](std::size_t action, const QModelIndex& index) { actOnRow(action, index.row()); });
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 16, 0, 0);
    column->setSpacing(12);
    auto* filterMargins = new QVBoxLayout;
    filterMargins->setContentsMargins(16, 0, 16, 0);
    filterMargins->addWidget(filterCard);
    column->addLayout(filterMargins);
    column->addWidget(m_list, 1);
    auto* lineMargins = new QVBoxLayout;
    lineMargins->setContentsMargins(16, 0, 16, 0);
    lineMargins->addWidget(m_empty);
    lineMargins->addWidget(m_unreadable);
    column->addLayout(lineMargins);
    column->addStretch();
    m_body = new LoadingStack(content);
    m_body->setObjectName("editQuestionsBody");

    auto* layout = flatColumn(this);
    layout->addWidget(m_header);
    layout->addWidget(m_body, 1);

    // Parented to the page rather than added to the layout, and hidden until the quiz has data.
    m_addButton = new FloatingActionButton(Icon::Add, this);
    m_addButton->setObjectName("addQuestionButton");
    m_addButton->hide();
    connect(m_addButton, &FloatingActionButton::clicked, this,
            [this] { openEditor(std::nullopt); });

    translateWith([this] { retranslate(); });
    // Each value of this quiz's state entry, including the one after reload invalidates it, is
    // handed to showQuiz.
    m_quiz =
        context.state.watch(quizProvider(m_quizItem),
                            [this](const AsyncValue<LoadedQuiz>& loaded) { showQuiz(loaded); });
}

void EditQuestionsScreen::showQuiz(const AsyncValue<LoadedQuiz>& loaded) {
    // Stored first because fillFilter, showQuestions and retranslate read m_state, not the
    // argument.
    m_state = loaded;
    m_importButton->setVisible(loaded.hasData());
    m_addButton->setVisible(loaded.hasData());
    // The filter is filled before the rows because fillFilter may reset a stale m_filter, which
    // showQuestions then applies.
    showState(*m_body, loaded, text("editQuestions.loadError"), [this](const LoadedQuiz&) {
        fillFilter();
        showQuestions();
    });
}

// If m_filter is 4 and category 4 is gone, findData returns -1, the filter is reset and index 0,
// "all categories", is chosen. With no filter, selected is 0 from the start.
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
    std::vector<OwnQuestionModel::Row> rows;
    if (m_state.hasData()) {
        const Quiz& quiz = m_state.value().quiz;
        // Each category's display line is built once per refresh. try_emplace keeps the first name
        // when two categories share an id.
        std::unordered_map<int, QString> categoryLines;
        for (const QuestionCategory& category : quiz.categories) {
            categoryLines.try_emplace(category.id,
                                      text("editQuestions.category", utf8Text(category.name)));
        }
        const QString uncategorized =
            text("editQuestions.category", text("editQuestions.uncategorized"));
        // Questions that are not user-created are skipped. A question whose category id matches no
        // category gets the "uncategorized" line.
        for (const Question& question : quiz.questions) {
            if (!question.isUserCreated() ||
                (m_filter && question.questionCategoryId != *m_filter)) {
                continue;
            }
            const auto line = categoryLines.find(question.questionCategoryId);
            // The row keeps a pointer to the question inside the stored quiz, not a copy of it.
            rows.push_back({&question, utf8Text(question.text),
                            line == categoryLines.end() ? uncategorized : line->second});
        }
    }
    m_model->setRecords(std::move(rows));
    // Questions that could not be read are not none: the line says why they are missing.
    const bool unread = m_state.hasData() && !m_state.value().userContentLoaded;
    if (unread) {
        m_unreadable->setText(
            text("editQuestions.unreadable", utf8Text(m_state.value().userContentError)));
    }
    // The list shows whenever there is a row. The empty text shows only when there are no rows and
    // the stored questions were read; otherwise the unreadable line takes its place.
    m_list->setVisible(m_model->rowCount() > 0);
    m_empty->setVisible(m_model->rowCount() == 0 && !unread);
    m_unreadable->setVisible(unread);
}

void EditQuestionsScreen::actOnRow(std::size_t action, int row) {
    // A copy: the list may be refilled while the editor or the dialog is open.
    const Question question = m_model->questionAt(row);
    // Any other action index is ignored.
    if (action == editAction) {
        openEditor(question);
    } else if (action == deleteAction) {
        confirmDelete(question);
    }
}

void EditQuestionsScreen::openEditor(const std::optional<Question>& question) {
    RouteArguments arguments{{"quizItem", m_quizItem}};
    if (question) {
        // The question goes along only when editing an existing one; a new question sends only the
        // quiz item.
        arguments["question"] = *question;
    }
    // Only a new question's true result leads to a reload; the result for an edited question is
    // ignored here. isNew is captured by value because the callback runs after this method has
    // returned.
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
    // The import page gets its own QuizManager, built from the installed assets and the app
    // config, and shares ownership of it.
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
    // The question is captured by value, so the deletion uses this copy even if the list is
    // refilled while the dialog is open. isStillShown keeps a covered or closed page from
    // deleting.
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
    // A missing notifier counts as a failed deletion.
    const bool deleted = notifier != nullptr && notifier->deleteUserQuestion(question.id);
    // Checked again after the deletion so that no message appears over a page that has gone.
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
    // Marks the quiz entry stale; the refreshed value reaches showQuiz through the watch set up in
    // the constructor.
    context().state.invalidate(quizProvider(m_quizItem));
}

void EditQuestionsScreen::retranslate() {
    m_header->setTitle(text("editQuestions.title"));
    m_importButton->setLabel(text("editQuestions.importQuestions"));
    m_addButton->setLabel(text("editQuestions.createQuestion"));
    m_editButton->setLabel(text("editQuestions.editQuestionTooltip"));
    m_deleteButton->setLabel(text("editQuestions.deleteQuestionTooltip"));
    m_filterLabel->setText(text("editQuestions.filterByCategory"));
    m_empty->setText(text("editQuestions.noQuestions"));
    m_filterChoice->setAccessibleName(m_filterLabel->text());
    // showQuiz is replayed with the stored state so that the texts built there and in
    // showQuestions, such as the category lines and the filter's first item, come out in the new
    // language.
    showQuiz(m_state);
}

}  // namespace trainer
