/*
 * Shows the editor for one user question of a quiz, either a new question or an existing one. It
 * watches the quiz provider, and the first loaded quiz initialises m_form, a QuestionForm. Later
 * reloads only update m_state. Every edit in the widgets changes m_form and then calls validate,
 * which shows the field errors and enables saving. A save runs a turn later: runSave chooses the
 * id and the explanation change, builds the question and stores it through the quiz's notifier. It
 * then refreshes the quiz entries and pops the page, or on failure restarts the form from the
 * stored question.
 */
#include "app/authoring/edit_question_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

#include "app/shell/app_theme.h"
#include "app/shell/router.h"
#include "app/shell/utf8_text.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/layouts.h"
#include "app/widgets/loading_stack.h"
#include "app/widgets/primary_button.h"
#include "domain/authoring/explanation_edit.h"
#include "domain/authoring/new_question_id.h"
#include "domain/support/log.h"
#include "domain/support/save_outcome.h"
#include "domain/support/stored_enum.h"
#include "state/quiz_notifier.h"
#include "state/quiz_refresh.h"
#include "state/quiz_statistic_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

const char* const kLogSource = "EditQuestionScreen";
// A save that did not happen is told for longer than other short messages.
constexpr std::chrono::seconds kSaveFailureShown{4};

// The label stays hidden until showError makes it visible.
QLabel* fieldError(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setProperty(textRole::kProperty, textRole::error);
    label->setStyleSheet("font-size: 12px;");
    label->setWordWrap(true);
    label->hide();
    return label;
}

// The height is three line spacings plus both document margins plus 8 px. With a line spacing of
// 17 and a margin of 4, that is 51 + 8 + 8 = 67. Tab moves the focus on and does not insert a tab
// character.
QPlainTextEdit* threeLineField(const char* name) {
    auto* field = new QPlainTextEdit;
    field->setObjectName(name);
    field->setTabChangesFocus(true);
    const int lines = QFontMetrics(field->font()).lineSpacing() * 3;
    field->setFixedHeight(lines + 2 * static_cast<int>(field->document()->documentMargin()) + 8);
    return field;
}

std::string plainText(const QPlainTextEdit* field) {
    return field->toPlainText().toStdString();
}

// A field with its label above and its error line below, then some space.
void addField(QVBoxLayout* column, QLabel* label, QWidget* field, QLabel* error) {
    column->addWidget(label);
    column->addWidget(field);
    column->addWidget(error);
    column->addSpacing(10);
}

// The text is set even while the label is hidden, so it is already current when the label is
// shown.
void showError(QLabel* label, bool shown, const QString& text) {
    label->setText(text);
    label->setVisible(shown);
}

// The text of the quiz's first explanation of the id; empty for none.
QString explanationText(const Quiz& quiz, int explanationId) {
    // Finds the first explanation with this id.
    const auto found = std::ranges::find(quiz.explanations, explanationId, &Explanation::id);
    return found == quiz.explanations.end() ? QString() : QString::fromStdString(found->text);
}

}  // namespace

// m_form receives the optional question; an empty one means a new question. The save button calls
// saveQuestion whenever it is pressed.
EditQuestionScreen::EditQuestionScreen(ScreenContext& context, QuizListItem quizItem,
                                       std::optional<Question> question, QWidget* parent)
    : Screen(context, parent),
      m_quizItem(std::move(quizItem)),
      m_form(question),
      m_questionLabel(new QLabel),
      m_questionField(threeLineField("questionTextField")),
      m_questionError(fieldError("questionTextError")),
      m_categoryLabel(new QLabel),
      m_categoryChoice(new QComboBox),
      m_categoryError(fieldError("categoryError")),
      m_typeLabel(new QLabel),
      m_typeChoice(new QComboBox),
      m_typeError(fieldError("typeError")),
      m_answersHeading(new QLabel),
      m_addAnswerButton(new IconButton(Icon::Add)),
      m_answerRows(new QVBoxLayout),
      m_minimumAnswersError(fieldError("minimumAnswersError")),
      m_correctAnswerError(fieldError("correctAnswerError")),
      m_explanationLabel(new QLabel),
      m_explanationField(threeLineField("explanationField")),
      m_explanationHint(new QLabel),
      m_saveButton(new PrimaryButton({.label = {}, .onPressed = [this] { saveQuestion(); }})) {
    setObjectName("editQuestionScreen");
    // The question text lives in the field and not in m_form, so the field is filled here, before
    // the form is initialised.
    if (question) {
        m_questionField->setPlainText(QString::fromStdString(question->text));
    }
    m_header = makeHeader({.showBackButton = true});
    m_body = new LoadingStack(buildForm());
    m_body->setObjectName("editQuestionBody");
    m_saveButton->setObjectName("saveQuestionButton");
    // The button stays disabled until validate finds the form valid.
    m_saveButton->setEnabled(false);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(16, 8, 16, 16);
    bottom->addWidget(m_saveButton);

    auto* layout = flatColumn(this);
    layout->addWidget(m_header);
    layout->addWidget(m_body, 1);
    layout->addLayout(bottom);

    connect(m_questionField, &QPlainTextEdit::textChanged, this, &EditQuestionScreen::validate);
    // activated fires only when the user picks an item, not on setCurrentIndex in fillChoices, so
    // filling the choices leaves m_form unchanged.
    connect(m_categoryChoice, &QComboBox::activated, this, [this](int index) {
        m_form.setCategory(m_categoryChoice->itemData(index).toInt());
        validate();
    });
    connect(m_typeChoice, &QComboBox::activated, this, [this](int index) {
        // The answer rows are rebuilt because a new type can change the form's answers and whether
        // the answer fields may be edited.
        m_form.setType(static_cast<QuestionType>(m_typeChoice->itemData(index).toInt()));
        rebuildAnswers();
        validate();
    });
    connect(m_addAnswerButton, &IconButton::clicked, this, [this] {
        m_form.addAnswer();
        rebuildAnswers();
        validate();
    });

    translateWith([this] { retranslate(); });
    // The watch handle is kept in m_quiz, and showQuiz receives every new value of the quiz.
    m_quiz =
        context.state.watch(quizProvider(m_quizItem),
                            [this](const AsyncValue<LoadedQuiz>& loaded) { showQuiz(loaded); });
}

QWidget* EditQuestionScreen::buildForm() {
    m_categoryChoice->setObjectName("categoryChoice");
    m_typeChoice->setObjectName("typeChoice");
    m_addAnswerButton->setObjectName("addAnswerButton");
    m_explanationHint->setObjectName("explanationHint");
    m_explanationHint->setProperty(textRole::kProperty, textRole::muted);
    m_explanationHint->setWordWrap(true);
    m_questionLabel->setBuddy(m_questionField);
    m_categoryLabel->setBuddy(m_categoryChoice);
    m_typeLabel->setBuddy(m_typeChoice);
    m_explanationLabel->setBuddy(m_explanationField);

    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(6);
    addField(column, m_questionLabel, m_questionField, m_questionError);
    addField(column, m_categoryLabel, m_categoryChoice, m_categoryError);
    addField(column, m_typeLabel, m_typeChoice, m_typeError);
    auto* answersRow = new QHBoxLayout;
    m_answersHeading->setProperty(textRole::kProperty, textRole::title);
    answersRow->addWidget(m_answersHeading, 1);
    answersRow->addWidget(m_addAnswerButton);
    column->addLayout(answersRow);
    column->addLayout(m_answerRows);
    column->addWidget(m_minimumAnswersError);
    column->addWidget(m_correctAnswerError);
    column->addSpacing(10);
    column->addWidget(m_explanationLabel);
    column->addWidget(m_explanationField);
    column->addWidget(m_explanationHint);
    column->addStretch();

    auto* scroll = scrollingArea(form);
    scroll->setObjectName("questionForm");
    return scroll;
}

void EditQuestionScreen::showQuiz(const AsyncValue<LoadedQuiz>& loaded) {
    // m_state is updated on every value, including after initialisation, because the deferred fill
    // and retranslate both read it.
    m_state = loaded;
    // Once filled, the form stays as the user left it while the entry reloads after a save.
    if (m_form.isInitialised()) {
        return;
    }
    if (loaded.isLoading()) {
        m_body->showLoading();
        return;
    }
    if (loaded.hasError()) {
        m_body->showError(text("editQuestion.loadError", loaded.errorMessage()));
        return;
    }
    // Filled once the quiz has been shown, and only while the page still is.
    QTimer::singleShot(0, this, [this] {
        if (!m_form.isInitialised() && m_state.hasData() && isStillShown()) {
            initialiseForm(m_state.value().quiz);
        }
    });
}

void EditQuestionScreen::initialiseForm(const Quiz& quiz) {
    // For an edited question with an explanation (ids start at 1), its text becomes the baseline
    // for telling a change. The field is filled only if it is still empty and the text is not
    // empty.
    if (const auto& edited = m_form.edited(); edited && edited->explanationId >= 1) {
        m_shownExplanation = explanationText(quiz, edited->explanationId);
        if (m_explanationField->toPlainText().isEmpty() && !m_shownExplanation.isEmpty()) {
            m_explanationField->setPlainText(m_shownExplanation);
        }
    }
    // The form is initialised before fillChoices, because the choices read the form's category and
    // type.
    m_form.initialise(quiz);
    fillChoices(quiz);
    rebuildAnswers();
    m_body->showContent();
    validate();
}

void EditQuestionScreen::fillChoices(const Quiz& quiz) {
    m_categoryChoice->clear();
    for (const QuestionCategory& category : quiz.categories) {
        m_categoryChoice->addItem(QString::fromStdString(category.name), category.id);
    }
    m_categoryChoice->setEnabled(!quiz.categories.empty());
    // findData gives -1 for a category the quiz no longer has, so no item is selected and the
    // placeholder shows.
    m_categoryChoice->setCurrentIndex(
        m_form.categoryId() ? m_categoryChoice->findData(*m_form.categoryId()) : -1);

    // A question whose type the quiz no longer offers still shows its type.
    std::vector<QuestionType> types = quiz.allowedQuestionTypes;
    // If the quiz allows single and multiple choice and the question is true/false, true/false is
    // appended after the allowed types.
    if (m_form.type() && std::find(types.begin(), types.end(), *m_form.type()) == types.end()) {
        types.push_back(*m_form.type());
    }
    m_typeChoice->clear();
    for (QuestionType type : types) {
        m_typeChoice->addItem(text("enums.questionType." + keyName(type)), static_cast<int>(type));
    }
    m_typeChoice->setCurrentIndex(
        m_form.type() ? m_typeChoice->findData(static_cast<int>(*m_form.type())) : -1);
}

void EditQuestionScreen::rebuildAnswers() {
    // Old rows and their widgets are cleared together, so m_answers stays index for index with
    // m_form.answers().
    clearLayout(m_answerRows);
    m_answers.clear();
    std::vector<QWidget*> readingOrder{m_addAnswerButton};
    const auto& answers = m_form.answers();
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const QString number = QString::number(i + 1);
        auto* row = new QWidget;
        auto* rowLayout = new QVBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(2);
        auto* line = new QHBoxLayout;
        // The connections below capture the index i. They stay correct because the rows are
        // rebuilt every time the number or order of answers changes.
        AnswerWidgets widgets{new QLineEdit(QString::fromStdString(answers[i].text)), new QCheckBox,
                              new IconButton(Icon::Delete, 20),
                              fieldError(("answerError" + number).toUtf8().constData())};
        widgets.field->setObjectName("answerField" + number);
        // On a true/false question the answer texts are fixed and cannot be edited.
        widgets.field->setReadOnly(m_form.isTrueFalse());
        widgets.field->setPlaceholderText(text("editQuestion.answer", i + 1));
        widgets.field->setAccessibleName(widgets.field->placeholderText());
        widgets.correct->setObjectName("correctAnswer" + number);
        widgets.correct->setChecked(answers[i].correct);
        widgets.correct->setToolTip(text("editQuestion.correctAnswer", i + 1));
        widgets.correct->setAccessibleName(widgets.correct->toolTip());
        widgets.remove->setObjectName("removeAnswer" + number);
        widgets.remove->setLabel(text("editQuestion.removeAnswer"));
        widgets.remove->setVisible(m_form.canRemoveAnswer());
        line->addWidget(widgets.field, 1);
        line->addWidget(widgets.correct);
        line->addWidget(widgets.remove);
        rowLayout->addLayout(line);
        rowLayout->addWidget(widgets.error);
        m_answerRows->addWidget(row);
        readingOrder.push_back(row);

        connect(widgets.field, &QLineEdit::textEdited, this, [this, i](const QString& value) {
            m_form.setAnswerText(i, value.toStdString());
            validate();
        });
        connect(widgets.correct, &QCheckBox::clicked, this, [this, i](bool checked) {
            m_form.setCorrect(i, checked);
            // setCorrect may change other answers as well, so every box is set again from the
            // form.
            for (std::size_t other = 0; other < m_answers.size(); ++other) {
                m_answers[other].correct->setChecked(m_form.answers()[other].correct);
            }
            validate();
        });
        // The click handler removes the answer from the form at once, but the rows themselves are
        // only rebuilt on the next turn of the event loop.
        connect(widgets.remove, &IconButton::clicked, this, [this, i] {
            m_form.removeAnswer(i);
            // The row that was clicked goes: rebuild after its click has ended.
            QTimer::singleShot(0, this, [this] {
                rebuildAnswers();
                validate();
            });
        });
        m_answers.push_back(widgets);
    }
    // The rows are made after the fields and the button below them.
    readingOrder.insert(readingOrder.end(), {m_explanationField, m_saveButton});
    chainTabOrder(readingOrder);
    m_addAnswerButton->setVisible(m_form.canAddAnswer());
}

void EditQuestionScreen::validate() {
    // Before the form is filled there is nothing to check, and the save button stays disabled.
    if (!m_form.isInitialised()) {
        return;
    }
    // An empty category list selects a different message for the same missing category.
    const bool noCategories = m_categoryChoice->count() == 0;
    showError(m_questionError, QuestionForm::isBlank(plainText(m_questionField)),
              text("editQuestion.errors.questionRequired"));
    showError(m_categoryError, !m_form.categoryId(),
              text(noCategories ? "editQuestion.errors.noCategories"
                                : "editQuestion.errors.categoryRequired"));
    showError(m_typeError, !m_form.type(), text("editQuestion.errors.typeRequired"));
    for (std::size_t i = 0; i < m_answers.size(); ++i) {
        showError(m_answers[i].error, m_form.answerMissing(i),
                  text("editQuestion.errors.answerRequired"));
    }
    showError(m_minimumAnswersError, m_form.tooFewAnswers(),
              text("editQuestion.errors.minimumAnswers"));
    showError(m_correctAnswerError, m_form.noCorrectAnswer(),
              text("editQuestion.errors.correctAnswerRequired"));
    // Saving is enabled only for a valid form while no save is running.
    m_saveButton->setEnabled(m_form.isValid(plainText(m_questionField)) && !m_saving);
}

void EditQuestionScreen::saveQuestion() {
    // Presses that come while a save runs, or before the form is ready, or on an invalid form are
    // ignored.
    if (m_saving || !m_form.isInitialised() || !m_form.isValid(plainText(m_questionField))) {
        return;
    }
    m_saving = true;
    m_saveButton->setLoading(true);
    // runSave runs on the next turn of the event loop, after the press has returned and the button
    // has been set to loading.
    QTimer::singleShot(0, this, &EditQuestionScreen::runSave);
}

void EditQuestionScreen::runSave() {
    StateContainer& state = context().state;
    // The quiz is read afresh at save time, not taken from m_state.
    const AsyncValue<LoadedQuiz> current = state.read(quizProvider(m_quizItem));
    if (!current.hasData()) {
        log::debug(kLogSource, "Error: Quiz data not available during save.");
        showMessage(text("editQuestion.errors.quizUnavailable"), kSaveFailureShown);
        finishSave();
        return;
    }
    try {
        const Quiz& quiz = current.value().quiz;
        const auto& edited = m_form.edited();
        // An edited question keeps its id. A new id comes from the quiz and the highest question
        // id recorded in the results folder for this quiz.
        const int id =
            edited ? edited->id
                   : newQuestionId(
                         quiz, highestRecordedQuestionId(
                                   state.read(statisticsEnvironmentProvider).value().resultsFolder,
                                   quiz.id));
        // The explanation edit is worked out from the baseline text and the field's current text,
        // together with the question's present explanation id (0 for none).
        const ExplanationEdit explanation =
            editExplanation(quiz, id, edited ? edited->explanationId : 0,
                            m_shownExplanation.toStdString(), plainText(m_explanationField));
        const Question question =
            m_form.build(plainText(m_questionField), id, explanation.explanationId);
        QuizNotifier* notifier = state.notifier(quizProvider(m_quizItem));
        // Without a notifier for this quiz, the save counts as not stored.
        const SaveOutcome saved = notifier != nullptr
                                      ? notifier->saveUserQuestion(question, explanation)
                                      : SaveOutcome::notStored;
        const bool shown = isStillShown();
        log::debug(kLogSource, "_saveQuestion: Save attempt finished. Success: " +
                                   std::string(saved != SaveOutcome::notStored ? "true" : "false") +
                                   ", still shown: " + (shown ? "true" : "false"));
        // If the page was left during the save, nothing more is done to it.
        if (!shown) {
            return;
        }
        if (saved != SaveOutcome::notStored) {
            // Every screen of the quiz sees the question, whichever key it uses.
            refreshQuizEntries(state, quiz.id);
            // A save that is not durable still counts as stored, closes the page like any other
            // stored save and only adds a message.
            if (saved == SaveOutcome::notDurable) {
                showMessage(text("editQuestion.savedNotDurable"));
            }
            context().router.pop(true);
            return;
        }
        showMessage(text("editQuestion.errors.saveFailed"), kSaveFailureShown);
        // The save failed: after the message, the form is based on whatever the failed save
        // stored.
        startFromStored(id);
    } catch (const std::exception& error) {
        // Exceptions are logged, and a message is shown only while the page is still shown. The
        // button is then reset through finishSave.
        log::debug(kLogSource, "Error saving question", error.what());
        if (isStillShown()) {
            showMessage(text("editQuestion.errors.saveError", error.what()));
        }
    }
    finishSave();
}

// A failed save may have stored the question, and its explanation, before it failed. The next
// save starts from the question as stored: it replaces that question instead of adding it again,
// and tells a change of the explanation against the text that is stored, not against a record
// the failed save may already have removed.
void EditQuestionScreen::startFromStored(int questionId) {
    const AsyncValue<LoadedQuiz> current = context().state.read(quizProvider(m_quizItem));
    if (!current.hasData()) {
        return;
    }
    const Quiz& quiz = current.value().quiz;
    const auto stored = std::ranges::find(quiz.questions, questionId, &Question::id);
    // Only a user-created question found under this id is taken; otherwise the form stays as it
    // was.
    if (stored == quiz.questions.end() || !stored->isUserCreated()) {
        return;
    }
    m_form.startFrom(*stored);
    // The baseline becomes the stored explanation text, or empty when the stored question has
    // none.
    m_shownExplanation =
        stored->explanationId >= 1 ? explanationText(quiz, stored->explanationId) : QString();
}

void EditQuestionScreen::finishSave() {
    m_saving = false;
    m_saveButton->setLoading(false);
    validate();
}

void EditQuestionScreen::retranslate() {
    // The title depends on whether an existing question is being edited.
    m_header->setTitle(text(m_form.edited() ? "editQuestion.editTitle" : "editQuestion.newTitle"));
    m_questionLabel->setText(text("editQuestion.questionText"));
    m_categoryLabel->setText(text("editQuestion.category"));
    m_categoryChoice->setPlaceholderText(text("editQuestion.chooseCategory"));
    m_categoryChoice->setAccessibleName(m_categoryLabel->text());
    m_typeLabel->setText(text("editQuestion.type"));
    m_typeChoice->setAccessibleName(m_typeLabel->text());
    m_answersHeading->setText(text("editQuestion.answers"));
    m_addAnswerButton->setLabel(text("editQuestion.addAnswer"));
    m_explanationLabel->setText(text("editQuestion.explanation"));
    m_explanationField->setAccessibleName(m_explanationLabel->text());
    m_questionField->setAccessibleName(m_questionLabel->text());
    m_explanationHint->setText(text("editQuestion.explanationHint"));
    m_saveButton->setLabel(text("common.save"));
    // The type items and the answer placeholders carry translated texts, so they are rebuilt, but
    // only once the form has been filled from loaded data.
    if (m_form.isInitialised() && m_state.hasData()) {
        fillChoices(m_state.value().quiz);
        rebuildAnswers();
    }
    validate();
}

}  // namespace trainer
