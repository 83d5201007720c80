#pragma once

// The settings of one quiz: its language (for a quiz the user created; shipped content exists in
// one language only) and its exam settings, pass mark, time limit and number of questions. It
// leads to the quiz's own questions and deletes the quiz. Nothing is written before the save.

#include <memory>
#include <optional>

#include "app/shell/screen.h"
#include "domain/content/quiz.h"
#include "domain/content/quiz_list_item.h"

class QButtonGroup;
class QLabel;
class QRadioButton;
class QSlider;

namespace trainer {

class Card;
class LoadingStack;
class PrimaryButton;
class QuestionCountDialog;
class QuizListManager;
class QuizManager;
class MinuteStepper;

class EditQuizScreen : public Screen {
    Q_OBJECT
public:
    EditQuizScreen(ScreenContext& context, int quizId,
                   std::shared_ptr<const QuizListManager> quizList,
                   std::shared_ptr<const QuizManager> quizManager, QWidget* parent = nullptr);

    // The quiz as edited so far; none until it is loaded.
    const std::optional<Quiz>& quiz() const { return m_quiz; }
    QuestionCountDialog* showQuestionCountDialog();
    void save();
    void confirmDelete();

private:
    QWidget* buildSettings();
    void loadQuiz();
    void showSettings();
    void setPassMark(int sliderValue);
    void setQuestionsInExam(int count);
    void showQuestionsInExam();
    void runSave();
    void deleteQuiz();
    void retranslate();

    int m_quizId;
    std::shared_ptr<const QuizListManager> m_quizList;
    std::shared_ptr<const QuizManager> m_quizManager;
    std::optional<QuizListItem> m_entry;
    std::optional<Quiz> m_quiz;
    int m_questionsInQuiz = 0;
    bool m_languageFixed = true;

    CustomAppBar* m_header;
    IconButton* m_deleteButton;
    IconButton* m_helpButton;
    LoadingStack* m_body;
    QLabel* m_name;
    QLabel* m_description;
    QLabel* m_languageHeading;
    QButtonGroup* m_languages;
    QLabel* m_languageNote;
    QLabel* m_examHeading;
    QLabel* m_passingRateLabel;
    QSlider* m_passingRate;
    QLabel* m_passingRateValue;
    QLabel* m_timeLimitHeading;
    MinuteStepper* m_timeLimit;
    QLabel* m_questionsLabel;
    QButtonGroup* m_questionChoices;
    IconButton* m_customCountButton;
    QWidget* m_bottomBar;
    PrimaryButton* m_editQuestionsButton;
    PrimaryButton* m_saveButton;
};

}  // namespace trainer
