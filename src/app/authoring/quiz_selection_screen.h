#pragma once

// The quizzes of the quiz list, each with its question counts brought up to date from its stored
// questions file: a card opens the quiz's dashboard, its edit button the quiz settings editor,
// and the add button creates a quiz.

#include <QPointer>
#include <memory>
#include <vector>

#include "app/shell/screen.h"
#include "domain/content/quiz_list_item.h"

class QVBoxLayout;

namespace trainer {

class CreateQuizDialog;
class FloatingActionButton;
class LoadingStack;
class QuizListManager;

class QuizSelectionScreen : public Screen {
    Q_OBJECT
public:
    QuizSelectionScreen(ScreenContext& context, std::shared_ptr<const QuizListManager> quizList,
                        QWidget* parent = nullptr);

    const std::vector<QuizListItem>& quizzes() const { return m_quizzes; }
    // Loads and recounts the list at the next turn; only the first load shows the spinner.
    void loadQuizzes();
    void openQuiz(const QuizListItem& entry);
    CreateQuizDialog* showCreateQuizDialog();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void readList();
    void showList();
    void buildQuiz(const QuizListItem& entry);
    void createQuiz(const QString& name);
    void retranslate();

    std::shared_ptr<const QuizListManager> m_quizList;
    std::vector<QuizListItem> m_quizzes;
    bool m_loaded = false;
    bool m_opening = false;
    QPointer<CreateQuizDialog> m_createDialog;

    CustomAppBar* m_header;
    IconButton* m_helpButton;
    LoadingStack* m_body;
    QVBoxLayout* m_cards;
    FloatingActionButton* m_addButton;
};

}  // namespace trainer
