#pragma once

// The dashboard's first card: how many questions the quiz ships and how many are the user's own
// (or, when the user's files could not be read, a line that says so and names the file), a button
// to the user's question list, and below a divider the exam-date countdown.

#include <QWidget>
#include <functional>
#include <string>

#include "app/widgets/card.h"

class QLabel;

namespace trainer {

class ExamDateWidget;
class IconButton;
struct LoadedQuiz;
struct ScreenContext;

class QuestionsCard : public Card {
    Q_OBJECT
public:
    QuestionsCard(ScreenContext& context, int quizId, std::function<void()> onEditQuestions,
                  QWidget* parent = nullptr);

    void setQuiz(const LoadedQuiz& loaded);

    int shippedCount() const;
    int userCount() const;

private:
    void showUnreadable();

    ScreenContext& m_context;
    std::string m_unreadableBecause;  // empty while the user's files read
    QLabel* m_shippedLabel;
    QLabel* m_shippedCount;
    QLabel* m_userLabel;
    QLabel* m_userCount;
    IconButton* m_addButton;
    QLabel* m_unreadable;
    ExamDateWidget* m_examDate;
};

}  // namespace trainer
