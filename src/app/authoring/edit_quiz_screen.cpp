/*
 * Edits one quiz's settings (language, pass mark, exam time limit and number of exam questions),
 * opens its question list and deletes the quiz. The constructor shows the loading state and runs
 * loadQuiz at the next event-loop turn. loadQuiz finds the quiz in the list, builds it and sets
 * m_entry and m_quiz, after which showSettings fills the widgets. Every widget handler writes
 * straight into m_quiz and does nothing while it is empty. Saving and deleting are also deferred
 * by a zero timer, and after their work they check isStillShown before touching the page or the
 * router.
 */
#include "app/authoring/edit_quiz_screen.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/authoring/question_count_dialog.h"
#include "app/shell/app_theme.h"
#include "app/shell/percent_text.h"
#include "app/shell/route_arguments.h"
#include "app/shell/router.h"
#include "app/widgets/card.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/layouts.h"
#include "app/widgets/loading_stack.h"
#include "app/widgets/minute_stepper.h"
#include "app/widgets/primary_button.h"
#include "app/widgets/push_button.h"
#include "domain/authoring/quiz_settings_save.h"
#include "domain/content/quiz_deletion.h"
#include "domain/content/quiz_list_manager.h"
#include "domain/content/quiz_manager.h"
#include "domain/support/log.h"
#include "domain/support/save_outcome.h"
#include "state/quiz_refresh.h"

namespace trainer {
namespace {

const char* const kLogSource = "EditQuizScreen";
// The radio buttons are built in this order. Each code also forms a "languages." text key for its
// label.
const char* const kLanguages[] = {"en", "de"};
// Each preset count is also its button's id in m_questionChoices, so idClicked passes the count
// directly.
constexpr int kQuestionChoices[] = {10, 25, 50, 100};
// One step in percent, used for the slider's single step, page step and ticks and for the snapping
// in setPassMark.
constexpr int kPassMarkStep = 5;

// A word-wrapped label with a text role for the theme: title by default, muted for descriptions
// and notes.
QLabel* heading(const char* role = textRole::title) {
    auto* label = new QLabel;
    label->setProperty(textRole::kProperty, role);
    label->setWordWrap(true);
    return label;
}

// What the page says after a deletion that did not end cleanly; none after one that did.
const char* deletionNote(QuizDeletion deletion) {
    // complete breaks out to the null return, so deleteQuiz shows no note after a clean deletion.
    switch (deletion) {
        case QuizDeletion::notDurable:
            return "editQuiz.deletedNotDurable";
        case QuizDeletion::filesLeft:
            return "editQuiz.deletedFilesLeft";
        case QuizDeletion::complete:
            break;
    }
    return nullptr;
}

}  // namespace

EditQuizScreen::EditQuizScreen(ScreenContext& context, int quizId,
                               std::shared_ptr<const QuizListManager> quizList,
                               std::shared_ptr<const QuizManager> quizManager, QWidget* parent)
    : Screen(context, parent),
      m_quizId(quizId),
      m_quizList(std::move(quizList)),
      m_quizManager(std::move(quizManager)),
      m_deleteButton(new IconButton(Icon::Delete)),
      m_name(heading()),
      m_description(heading(textRole::muted)),
      m_languageHeading(heading()),
      m_languages(new QButtonGroup(this)),
      m_languageNote(heading(textRole::muted)),
      m_examHeading(heading()),
      m_passingRateLabel(new QLabel),
      m_passingRate(new QSlider(Qt::Horizontal)),
      m_passingRateValue(new QLabel),
      m_timeLimitHeading(new QLabel),
      m_timeLimit(new MinuteStepper(context.localisation,
                                    {{-1, "minusOneMinute", "editQuiz.lessMinutes"},
                                     {-10, "minusTenMinutes", "editQuiz.lessMinutes"}},
                                    {{10, "plusTenMinutes", "editQuiz.moreMinutes"},
                                     {1, "plusOneMinute", "editQuiz.moreMinutes"}},
                                    {"editQuiz.minutesValue", "editQuiz.noTimeLimit"},
                                    [this](int minutes) {
                                        // Changes made before the quiz has loaded are dropped. The
                                        // steppers are -1, -10, +10 and +1 minutes.
                                        if (m_quiz) {
                                            m_quiz->timeForExam = minutes;
                                        }
                                    })),
      m_questionsLabel(new QLabel),
      m_questionChoices(new QButtonGroup(this)),
      m_customCountButton(new IconButton(Icon::Edit)),
      m_bottomBar(new QWidget),
      m_editQuestionsButton(new PrimaryButton(
          {.label = {},
           .onPressed =
               [this] {
                   // Does nothing until loadQuiz has found the entry; after that it opens that
                   // entry's question list.
                   if (m_entry) {
                       this->context().router.push("/edit-questions",
                                                   RouteArguments{{"quizItem", *m_entry}});
                   }
               }})),
      m_saveButton(new PrimaryButton({.label = {}, .onPressed = [this] { save(); }})) {
    setObjectName("editQuizScreen");
    m_deleteButton->setObjectName("deleteQuizButton");
    // The delete and help buttons appear only in showSettings, so neither is offered while loading
    // or after a failed load.
    m_deleteButton->hide();
    connect(m_deleteButton, &IconButton::clicked, this, &EditQuizScreen::confirmDelete);
    m_helpButton = makeHelpButton("edit-quiz");
    m_helpButton->hide();
    m_header = makeHeader({.showBackButton = true, .actions = {m_deleteButton, m_helpButton}});
    m_body = new LoadingStack(buildSettings());
    m_body->setObjectName("editQuizBody");

    m_editQuestionsButton->setObjectName("editQuestionsButton");
    m_saveButton->setObjectName("saveQuizButton");
    auto* buttons = new QHBoxLayout(m_bottomBar);
    buttons->setContentsMargins(16, 8, 16, 16);
    buttons->addWidget(m_editQuestionsButton);
    buttons->addWidget(m_saveButton);
    // Hidden for the same reason: save and edit questions appear only once the settings are shown.
    m_bottomBar->hide();

    auto* layout = flatColumn(this);
    layout->addWidget(m_header);
    layout->addWidget(m_body, 1);
    layout->addWidget(m_bottomBar);
    translateWith([this] { retranslate(); });

    // The constructor returns and the page can be shown with its loading state before the list and
    // the quiz are read.
    m_body->showLoading();
    QTimer::singleShot(0, this, &EditQuizScreen::loadQuiz);
}

QWidget* EditQuizScreen::buildSettings() {
    m_name->setObjectName("quizName");
    m_description->setObjectName("quizDescription");

    auto* languageCard = new Card;
    languageCard->setObjectName("languageCard");
    languageCard->column()->addWidget(m_languageHeading);
    auto* languageRow = new QHBoxLayout;
    for (const char* code : kLanguages) {
        auto* option = new QRadioButton;
        option->setObjectName(QStringLiteral("language_%1").arg(code));
        // The code read back by the click handler, showSettings and retranslate to tie each button
        // to its language.
        option->setProperty("languageCode", code);
        m_languages->addButton(option);
        languageRow->addWidget(option);
    }
    languageRow->addStretch();
    languageCard->column()->addLayout(languageRow);
    m_languageNote->setObjectName("languageNote");
    languageCard->column()->addWidget(m_languageNote);
    // buttonClicked comes only from the user, so showSettings' setChecked writes nothing back.
    connect(m_languages, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* option) {
        if (m_quiz) {
            m_quiz->language = option->property("languageCode").toString().toStdString();
        }
    });

    auto* examCard = new Card;
    examCard->setObjectName("examCard");
    examCard->column()->addWidget(m_examHeading);
    m_passingRate->setObjectName("passingRateSlider");
    // The pass mark in percent, from 0 to 100.
    m_passingRate->setRange(0, 100);
    m_passingRate->setSingleStep(kPassMarkStep);
    m_passingRate->setPageStep(kPassMarkStep);
    m_passingRate->setTickInterval(kPassMarkStep);
    m_passingRate->setTickPosition(QSlider::TicksBelow);
    m_passingRateValue->setObjectName("passingRateValue");
    m_passingRateValue->setMinimumWidth(48);
    m_passingRateValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Every value change goes through setPassMark, including the one from its own snapping.
    connect(m_passingRate, &QSlider::valueChanged, this, &EditQuizScreen::setPassMark);
    examCard->column()->addWidget(m_passingRateLabel);
    auto* passRow = new QHBoxLayout;
    passRow->addWidget(m_passingRate, 1);
    passRow->addWidget(m_passingRateValue);
    examCard->column()->addLayout(passRow);
    examCard->column()->addSpacing(8);
    examCard->column()->addWidget(m_timeLimitHeading);
    examCard->column()->addWidget(m_timeLimit);
    examCard->column()->addSpacing(8);
    examCard->column()->addWidget(m_questionsLabel);
    auto* choices = new QHBoxLayout;
    for (int count : kQuestionChoices) {
        auto* choice = new PushButton(QString::number(count));
        choice->setObjectName(QStringLiteral("examQuestions%1").arg(count));
        choice->setCheckable(true);
        choice->setMinimumWidth(0);
        choice->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // The id is the count itself.
        m_questionChoices->addButton(choice, count);
        choices->addWidget(choice, 1);
    }
    // Exclusive by hand: a count that none of the choices names leaves all of them unchecked.
    m_questionChoices->setExclusive(false);
    // A click toggles the clicked button in this non-exclusive group. showQuestionsInExam then
    // sets all check states from the stored count, so only the matching button stays checked, and
    // clicking the checked one again leaves it checked.
    connect(m_questionChoices, &QButtonGroup::idClicked, this,
            [this](int count) { setQuestionsInExam(count); });
    m_customCountButton->setObjectName("customQuestionCountButton");
    connect(m_customCountButton, &IconButton::clicked, this,
            &EditQuizScreen::showQuestionCountDialog);
    choices->addWidget(m_customCountButton);
    examCard->column()->addLayout(choices);

    auto* settings = new QWidget;
    auto* column = new QVBoxLayout(settings);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addWidget(m_name);
    column->addWidget(m_description);
    column->addWidget(languageCard);
    column->addWidget(examCard);
    column->addStretch();
    return scrollingArea(settings);
}

void EditQuizScreen::loadQuiz() {
    try {
        // The list is read fresh, and an id it no longer holds shows an error page rather than
        // throwing.
        const std::vector<QuizListItem> list = m_quizList->loadQuizList();
        const auto found = std::find_if(list.begin(), list.end(),
                                        [this](const QuizListItem& e) { return e.id == m_quizId; });
        if (found == list.end()) {
            m_body->showError(text("editQuiz.errors.notFound", m_quizId));
            return;
        }
        // built is the full quiz. The user-content part of it is what this page changes and saves.
        const Quiz built = m_quizManager->build(*found).quiz;
        Quiz settings = QuizManager::getUserContent(built);
        // What the question editor offers stays as it is; only the settings change here.
        settings.allowedQuestionTypes = built.allowedQuestionTypes;
        settings.maxNumberOfAnswers = built.maxNumberOfAnswers;
        // The built quiz's question count, passed on to the custom count dialog.
        m_questionsInQuiz = static_cast<int>(built.questions.size());
        // For a quiz with shipped content, showSettings disables the language buttons and shows
        // the note.
        m_languageFixed = m_quizManager->hasShippedContent(*found);
        // Assigned only after every step that can throw, so a failed load leaves both m_entry and
        // m_quiz empty and every handler idle.
        m_entry = *found;
        m_quiz = std::move(settings);
    } catch (const std::exception& error) {
        log::debug(kLogSource, "Could not load quiz " + std::to_string(m_quizId), error.what());
        m_body->showError(text("editQuiz.errors.load", error.what()));
        return;
    }
    showSettings();
}

void EditQuizScreen::showSettings() {
    // Guards against a call before a successful load.
    if (!m_entry || !m_quiz) {
        return;
    }
    m_name->setText(QString::fromStdString(m_entry->quizname));
    m_description->setText(QString::fromStdString(m_entry->description));
    for (QAbstractButton* option : m_languages->buttons()) {
        option->setChecked(option->property("languageCode").toString().toStdString() ==
                           m_quiz->language);
        option->setEnabled(!m_languageFixed);
    }
    m_languageNote->setVisible(m_languageFixed);
    {
        // The blocker keeps setValue from reaching setPassMark, which would snap the stored value
        // only because it was shown. A stored 73 shows as 73; without the blocker setPassMark
        // would snap it to lround(14.6) × 5 = 75 and store 75.
        const QSignalBlocker quiet(m_passingRate);
        m_passingRate->setValue(static_cast<int>(std::lround(m_quiz->percentageToPassExam)));
    }
    m_passingRateValue->setText(
        percentText(std::lround(m_quiz->percentageToPassExam), context().localisation));
    m_passingRate->setAccessibleDescription(m_passingRateValue->text());
    m_timeLimit->setMinutes(m_quiz->timeForExam);
    showQuestionsInExam();
    m_deleteButton->show();
    m_helpButton->show();
    m_bottomBar->show();
    m_body->showContent();
}

// The slider moves in steps of 5: a value between them snaps to the nearest.
void EditQuizScreen::setPassMark(int sliderValue) {
    if (!m_quiz) {
        return;
    }
    // A drag to 62 gives lround(12.4) = 12, which is 60. Because 60 differs from 62, the slider is
    // set to 60, its valueChanged comes back here with 60, and only that second call stores it.
    const int snapped =
        static_cast<int>(std::lround(sliderValue / double(kPassMarkStep))) * kPassMarkStep;
    if (snapped != sliderValue) {
        m_passingRate->setValue(snapped);
        return;
    }
    m_quiz->percentageToPassExam = snapped;
    m_passingRateValue->setText(percentText(snapped, context().localisation));
    m_passingRate->setAccessibleDescription(m_passingRateValue->text());
}

// Also called by the count dialog, so a custom count that matches no preset leaves every preset
// unchecked.
void EditQuizScreen::setQuestionsInExam(int count) {
    if (m_quiz) {
        m_quiz->questionsInExam = count;
    }
    showQuestionsInExam();
}

void EditQuizScreen::showQuestionsInExam() {
    for (QAbstractButton* choice : m_questionChoices->buttons()) {
        // With no quiz loaded, every choice is unchecked.
        choice->setChecked(m_quiz && m_questionChoices->id(choice) == m_quiz->questionsInExam);
    }
}

QuestionCountDialog* EditQuizScreen::showQuestionCountDialog() {
    // Parented to the top-level window and deleted when it closes. open() shows the dialog
    // window-modally and returns at once.
    auto* dialog = new QuestionCountDialog(
        context().localisation, m_questionsInQuiz, [this](int count) { setQuestionsInExam(count); },
        window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

void EditQuizScreen::save() {
    // Ignored before loading and while a save is running, which the button's loading state marks.
    if (!m_entry || !m_quiz || m_saveButton->isLoading()) {
        return;
    }
    m_saveButton->setLoading(true);
    // The button is put into its loading state now, and the save runs in a later turn of the event
    // loop.
    QTimer::singleShot(0, this, &EditQuizScreen::runSave);
}

// A change that stands although its folder could not be synced is what the next start reads: the
// page goes on as after a save, and says so. A move to another language that stands while the
// settings after it fail keeps the page open with its changes, and says that the quiz moved.
void EditQuizScreen::runSave() {
    // Four cases follow. If neither the settings nor a move stood, the page stays with its edits.
    // If the quiz moved but its settings failed, the page stays and names the new language. If the
    // save only failed to sync, the page closes with a note. A full success just closes the page.
    const SavedQuizSettings saved = saveQuizSettings(*m_quizManager, *m_entry, *m_quiz);
    const SaveResult overall = saved.overall();
    // Neither the settings nor a language move stood, so there is nothing to refresh, and the
    // button becomes usable again.
    if (!overall.stands() && !saved.moved) {
        log::debug(kLogSource, "Could not save quiz " + std::to_string(m_quizId), overall.reason);
        m_saveButton->setLoading(false);
        if (isStillShown()) {
            showMessage(text("editQuiz.errors.save", QString::fromStdString(overall.reason)));
        }
        return;
    }
    // Every screen of the quiz takes the new settings, or the new language.
    refreshQuizEntries(context().state, m_quizId);
    if (!saved.settings.stands()) {
        log::debug(kLogSource, "Could not save the settings of quiz " + std::to_string(m_quizId),
                   saved.settings.reason);
        // The loading state is cleared before the page check, so the button works again if the
        // page comes back.
        m_saveButton->setLoading(false);
        if (isStillShown()) {
            showMessage(text("editQuiz.errors.settingsAfterMove",
                             text("languages." + QString::fromStdString(m_entry->language)),
                             QString::fromStdString(saved.settings.reason)));
        }
        return;
    }
    // A page that is no longer shown neither shows a message nor calls the router.
    if (!isStillShown()) {
        return;
    }
    // The change stands without a synced folder; the page still closes, with a note saying so.
    if (overall.outcome == SaveOutcome::notDurable) {
        log::debug(kLogSource,
                   "Saved quiz " + std::to_string(m_quizId) + " without syncing its folder",
                   overall.reason);
        showMessage(text("editQuiz.savedNotDurable"));
    }
    context().router.pop();
}

void EditQuizScreen::confirmDelete() {
    askToConfirm({.title = text("editQuiz.deleteConfirm.title"),
                  .text = text("editQuiz.deleteConfirm.message"),
                  .cancel = text("editQuiz.deleteConfirm.cancel"),
                  .confirm = text("editQuiz.deleteConfirm.confirm"),
                  .destructive = true},
                 // Like the save, the deletion runs once the dialog has closed; the page may be
                 // gone by the time it has ended.
                 [this] { QTimer::singleShot(0, this, &EditQuizScreen::deleteQuiz); });
}

// A quiz that the list no longer names is deleted, whatever failed after the list's save: the page
// goes where a deletion goes and says what may not be as it should.
void EditQuizScreen::deleteQuiz() {
    // Confirmed on this page: a page covered or closed since then deletes nothing.
    if (!isStillShown()) {
        return;
    }
    QuizDeletion deletion = QuizDeletion::complete;
    try {
        // A thrown error keeps the page as it is and shows the error message.
        deletion = m_quizList->deleteQuiz(m_quizId);
    } catch (const std::exception& error) {
        log::debug(kLogSource, "Could not delete quiz " + std::to_string(m_quizId), error.what());
        if (isStillShown()) {
            showMessage(text("editQuiz.errors.delete", error.what()));
        }
        return;
    }
    // Checked again after the deletion so that a page that is gone shows nothing and leaves the
    // router alone.
    if (!isStillShown()) {
        return;
    }
    if (const char* note = deletionNote(deletion)) {
        showMessage(text(note));
    }
    // replace rather than push, so the deleted quiz's page is not left behind to go back to.
    context().router.replace("/quiz-selection");
}

void EditQuizScreen::retranslate() {
    m_header->setTitle(text("editQuiz.screenTitle"));
    m_deleteButton->setLabel(text("editQuiz.deleteQuiz"));
    m_languageHeading->setText(text("editQuiz.language"));
    for (QAbstractButton* option : m_languages->buttons()) {
        option->setText(text("languages." + option->property("languageCode").toString()));
    }
    m_languageNote->setText(text("editQuiz.languageFixed"));
    m_examHeading->setText(text("editQuiz.examSettings"));
    m_passingRateLabel->setText(text("editQuiz.passingRate"));
    // The slider's accessible name follows its visible label in the new language.
    m_passingRate->setAccessibleName(m_passingRateLabel->text());
    m_timeLimitHeading->setText(text("editQuiz.timeLimit"));
    m_questionsLabel->setText(text("editQuiz.numberOfQuestions"));
    m_customCountButton->setLabel(text("editQuiz.customQuestions"));
    m_editQuestionsButton->setLabel(text("editQuiz.editQuestions"));
    m_saveButton->setLabel(text("editQuiz.save"));
}

}  // namespace trainer
