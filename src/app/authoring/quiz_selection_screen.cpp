/*
 * Shows the quiz list as cards and opens, edits or creates quizzes from it. Loading, opening and
 * creating each run from a zero-delay timer, so the work starts at the next turn of the event loop
 * after the current event. Once the first load is done, the list reloads when the page is shown
 * again and on a language or palette change. Each step that may finish after the user has left
 * checks isStillShown before navigating or showing a message.
 */
#include "app/authoring/quiz_selection_screen.h"

#include <QEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "app/authoring/create_quiz_dialog.h"
#include "app/authoring/quiz_card.h"
#include "app/shell/router.h"
#include "app/widgets/floating_action_button.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/layouts.h"
#include "app/widgets/loading_stack.h"
#include "domain/authoring/user_question_count.h"
#include "domain/config/app_config.h"
#include "domain/config/data_folders.h"
#include "domain/content/quiz_creation.h"
#include "domain/content/quiz_list_manager.h"
#include "domain/content/quiz_manager.h"
#include "domain/support/log.h"
#include "domain/support/save_outcome.h"
#include "state/quiz_manager_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

const char* const kLogSource = "QuizSelectionScreen";

}  // namespace

QuizSelectionScreen::QuizSelectionScreen(ScreenContext& context,
                                         std::shared_ptr<const QuizListManager> quizList,
                                         QWidget* parent)
    : Screen(context, parent), m_quizList(std::move(quizList)), m_cards(new QVBoxLayout) {
    setObjectName("quizSelectionScreen");
    // The help button stays hidden until showList has run once.
    m_helpButton = makeHelpButton("quiz-selection");
    m_helpButton->hide();
    m_header =
        makeHeader({.showBackButton = true, .actions = {m_helpButton}, .onBackPressed = [this] {
                        // Back replaces the current route with the root route rather than pushing
                        // a new one.
                        this->context().router.replace("/");
                    }});

    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    // The bottom margin adds the floating button's size, so the last card can scroll clear of the
    // button.
    column->setContentsMargins(16, 16, 16, 16 + FloatingActionButton::kSize);
    column->setSpacing(12);
    m_cards->setSpacing(12);
    column->addLayout(m_cards);
    column->addStretch();
    auto* scroll = scrollingArea(list);
    m_body = new LoadingStack(scroll);
    m_body->setObjectName("quizSelectionBody");

    auto* layout = flatColumn(this);
    layout->addWidget(m_header);
    layout->addWidget(m_body, 1);

    m_addButton = new FloatingActionButton(Icon::Add, this);
    m_addButton->setObjectName("createQuizButton");
    connect(m_addButton, &FloatingActionButton::clicked, this,
            &QuizSelectionScreen::showCreateQuizDialog);

    translateWith([this] { retranslate(); });
    // The loading view stays until readList runs at the next turn of the event loop.
    m_body->showLoading();
    loadQuizzes();
}

void QuizSelectionScreen::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    // Back from a dashboard or the settings editor: the counts may have changed.
    if (m_loaded) {
        // Before the first load ends, m_loaded is false, so the load queued by the constructor is
        // not doubled.
        loadQuizzes();
    }
}

void QuizSelectionScreen::loadQuizzes() {
    QTimer::singleShot(0, this, &QuizSelectionScreen::readList);
}

void QuizSelectionScreen::readList() {
    try {
        std::vector<QuizListItem> list = m_quizList->loadQuizList();
        // The list is saved again only when recountUserQuestions returns true. The recounted list
        // is kept for display either way.
        if (recountUserQuestions(list, quizDataFolder(AppConfig::instance().path()))) {
            m_quizList->saveQuizList(list);
        }
        m_quizzes = std::move(list);
    } catch (const std::exception& error) {
        log::debug(kLogSource, "Error loading quizzes", error.what());
        // A failed read shows an empty list rather than the previous cards.
        m_quizzes.clear();
        // A reload under another page, after a change of language or theme, keeps quiet.
        if (isStillShown()) {
            showMessage(text("quizSelection.loadError", error.what()));
        }
    }
    // Set on failure too, so later shows and changes of language or palette retry the load.
    m_loaded = true;
    showList();
}

void QuizSelectionScreen::showList() {
    clearLayout(m_cards);
    std::vector<QWidget*> readingOrder;
    for (const QuizListItem& entry : m_quizzes) {
        auto* card = new QuizCard(entry, context().localisation);
        // Each lambda holds its own copy of the entry, so a card still opens its quiz after a
        // reload replaces m_quizzes.
        connect(card, &QuizCard::clicked, this, [this, entry] { openQuiz(entry); });
        connect(card, &QuizCard::editRequested, this, [this, id = entry.id] {
            context().router.push("/edit-quiz/" + std::to_string(id));
        });
        m_cards->addWidget(card);
        readingOrder.push_back(card);
    }
    // The cards are made after the add button that floats over them, which Tab reaches last.
    readingOrder.push_back(m_addButton);
    chainTabOrder(readingOrder);
    m_helpButton->show();
    m_body->showContent();
}

void QuizSelectionScreen::openQuiz(const QuizListItem& entry) {
    // A quiz with no questions of either count gets a message and is never built.
    if (entry.numberOfQuestions + entry.numberOfUserQuestions == 0) {
        showMessage(text("quizSelection.noQuestions"));
        return;
    }
    // Checked after the empty case, so that message still shows while another quiz is being
    // opened. A second click while a build is queued does nothing.
    if (m_opening) {
        return;
    }
    m_opening = true;
    QTimer::singleShot(0, this, [this, entry] { buildQuiz(entry); });
}

void QuizSelectionScreen::buildQuiz(const QuizListItem& entry) {
    try {
        const QuizManager manager(context().state.read(installedAssetsProvider).value(),
                                  AppConfig::instance());
        const Quiz quiz = manager.build(entry).quiz;
        if (isStillShown()) {
            context().router.push("/quiz-dashboard", quiz);
        }
    } catch (const std::exception& error) {
        log::debug(kLogSource, "Could not open quiz " + std::to_string(entry.id), error.what());
        if (isStillShown()) {
            showMessage(text("quizSelection.openError", error.what()));
        }
    }
    // Cleared after both success and failure, so the next click can open a quiz.
    m_opening = false;
}

CreateQuizDialog* QuizSelectionScreen::showCreateQuizDialog() {
    auto* dialog = new CreateQuizDialog(
        context().localisation, [this](const QString& name) { createQuiz(name); }, window());
    // The dialog deletes itself when it closes, and createQuiz checks m_createDialog before each
    // use.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_createDialog = dialog;
    dialog->open();
    return dialog;
}

void QuizSelectionScreen::createQuiz(const QString& name) {
    // Nothing is created when no create dialog is set.
    if (!m_createDialog) {
        return;
    }
    m_createDialog->setBusy(true);
    // A quiz that the list names is made, also when the list could not be made durable: the
    // dialog closes and the page goes on to the quiz's settings.
    QTimer::singleShot(0, this, [this, name] {
        const QuizCreation creation = trainer::createQuiz(*m_quizList, name.toStdString());
        // Without an entry nothing was made: the dialog is made usable again for another try, and
        // the reason is shown when the page is still visible.
        if (!creation.entry) {
            log::debug(kLogSource, "Could not create the quiz", creation.result.reason);
            if (m_createDialog) {
                m_createDialog->setBusy(false);
            }
            if (isStillShown()) {
                showMessage(text("quizSelection.createQuiz.error",
                                 QString::fromStdString(creation.result.reason)));
            }
            return;
        }
        // The quiz was made, but once the page is no longer shown there is no accept, message or
        // navigation.
        if (!isStillShown()) {
            return;
        }
        if (m_createDialog) {
            m_createDialog->accept();
        }
        if (creation.result.outcome == SaveOutcome::notDurable) {
            log::debug(kLogSource, "The new quiz may not survive a power loss",
                       creation.result.reason);
            showMessage(text("quizSelection.createQuiz.createdNotDurable"));
        }
        context().router.push("/edit-quiz/" + std::to_string(creation.entry->id));
    });
}

// A new language or theme reloads the list: the counts are brought up to date whenever the
// page's surroundings change.
void QuizSelectionScreen::retranslate() {
    m_header->setTitle(text("quizSelection.screenTitle"));
    m_addButton->setLabel(text("quizSelection.createQuiz.title"));
    if (m_loaded) {
        loadQuizzes();
    }
}

void QuizSelectionScreen::changeEvent(QEvent* event) {
    Screen::changeEvent(event);
    // A palette change, such as a new theme brings, reloads the list once it has loaded.
    if (event->type() == QEvent::PaletteChange && m_loaded) {
        loadQuizzes();
    }
}

}  // namespace trainer
