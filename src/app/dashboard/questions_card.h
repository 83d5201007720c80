#pragma once

// The dashboard's first card: how many questions the quiz ships and how many are the user's own,
// a button to the user's question list, and below a divider the exam-date countdown.

#include <QWidget>
#include <functional>

#include "app/widgets/card.h"

class QLabel;

namespace trainer {

class ExamDateWidget;
class IconButton;
struct Quiz;
struct ScreenContext;

class QuestionsCard : public Card {
    Q_OBJECT
public:
    QuestionsCard(ScreenContext& context, int quizId, std::function<void()> onEditQuestions,
                  QWidget* parent = nullptr);

    void setQuiz(const Quiz& quiz);

    int shippedCount() const;
    int userCount() const;

private:
    QLabel* m_shippedLabel;
    QLabel* m_shippedCount;
    QLabel* m_userLabel;
    QLabel* m_userCount;
    IconButton* m_addButton;
    ExamDateWidget* m_examDate;
};

}  // namespace trainer
