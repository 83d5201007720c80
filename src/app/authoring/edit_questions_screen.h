#pragma once

// The user's own questions of one quiz: a filter by category, a card per question with its edit
// and delete buttons (painted in a list view, so only the cards in sight cost anything), the way
// to write a new question and the import of a question file.

#include <optional>

#include "app/shell/screen.h"
#include "domain/content/quiz_list_item.h"
#include "domain/content/quiz_manager.h"
#include "state/async_value.h"
#include "state/subscription.h"

class QComboBox;
class QLabel;

namespace trainer {

class CardList;
class FloatingActionButton;
class LoadingStack;
class OwnQuestionModel;

class EditQuestionsScreen : public Screen {
    Q_OBJECT
public:
    EditQuestionsScreen(ScreenContext& context, QuizListItem quizItem, QWidget* parent = nullptr);

    // The editor for the question, or for a new one.
    void openEditor(const std::optional<Question>& question);
    void openImport();
    // Asks, then deletes the question with its statistics.
    void confirmDelete(const Question& question);

private:
    void showQuiz(const AsyncValue<LoadedQuiz>& loaded);
    void showQuestions();
    void fillFilter();
    void actOnRow(std::size_t action, int row);
    void deleteQuestion(const Question& question);
    void reload();
    void retranslate();

    QuizListItem m_quizItem;
    AsyncValue<LoadedQuiz> m_state;
    std::optional<int> m_filter;  // a category id; none: all categories

    CustomAppBar* m_header;
    IconButton* m_importButton;
    LoadingStack* m_body;
    QLabel* m_filterLabel;
    QComboBox* m_filterChoice;
    OwnQuestionModel* m_model;
    CardList* m_list;
    IconButton* m_editButton;
    IconButton* m_deleteButton;
    QLabel* m_empty;
    // In place of the empty state when the stored questions could not be read.
    QLabel* m_unreadable;
    FloatingActionButton* m_addButton;
    Subscription m_quiz;
};

}  // namespace trainer
