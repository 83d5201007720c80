#pragma once

// The editor of one of the user's own questions, new or changed: its text, category, type,
// answers with their correct marks and its explanation. A save stores the question through the
// quiz's state entry and closes the page with true.

#include <optional>
#include <vector>

#include "app/authoring/question_form.h"
#include "app/shell/screen.h"
#include "domain/content/quiz_list_item.h"
#include "domain/content/quiz_manager.h"
#include "state/async_value.h"
#include "state/subscription.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

namespace trainer {

class LoadingStack;
class PrimaryButton;

class EditQuestionScreen : public Screen {
    Q_OBJECT
public:
    EditQuestionScreen(ScreenContext& context, QuizListItem quizItem,
                       std::optional<Question> question, QWidget* parent = nullptr);

    const QuestionForm& form() const { return m_form; }
    // Stores the question when the form is valid and no save runs; at the next turn.
    void saveQuestion();

private:
    struct AnswerWidgets {
        QLineEdit* field;
        QCheckBox* correct;
        IconButton* remove;
        QLabel* error;
    };

    QWidget* buildForm();
    void showQuiz(const AsyncValue<LoadedQuiz>& loaded);
    void initialiseForm(const Quiz& quiz);
    void fillChoices(const Quiz& quiz);
    void rebuildAnswers();
    void validate();
    void runSave();
    void startFromStored(int questionId);
    void finishSave();
    void retranslate();

    QuizListItem m_quizItem;
    QuestionForm m_form;
    AsyncValue<LoadedQuiz> m_state;
    QString m_shownExplanation;  // the explanation's text when the form was filled
    bool m_saving = false;

    CustomAppBar* m_header;
    LoadingStack* m_body;
    QLabel* m_questionLabel;
    QPlainTextEdit* m_questionField;
    QLabel* m_questionError;
    QLabel* m_categoryLabel;
    QComboBox* m_categoryChoice;
    QLabel* m_categoryError;
    QLabel* m_typeLabel;
    QComboBox* m_typeChoice;
    QLabel* m_typeError;
    QLabel* m_answersHeading;
    IconButton* m_addAnswerButton;
    QVBoxLayout* m_answerRows;
    std::vector<AnswerWidgets> m_answers;
    QLabel* m_minimumAnswersError;
    QLabel* m_correctAnswerError;
    QLabel* m_explanationLabel;
    QPlainTextEdit* m_explanationField;
    QLabel* m_explanationHint;
    PrimaryButton* m_saveButton;
    Subscription m_quiz;
};

}  // namespace trainer
