#pragma once

// The mark in the quiz screen's header of how the shown question stood before this run: a heart
// when it is a favourite, then a circle in the colour of its status. Nothing when the question
// has no statistic yet. Both are labelled for screen readers and do nothing when pressed.

#include <QWidget>

namespace trainer {

class IconButton;
class Localisation;
struct QuestionStatistic;

class AnswerHistoryMark : public QWidget {
    Q_OBJECT
public:
    explicit AnswerHistoryMark(QWidget* parent = nullptr);

    // None: the mark shows nothing.
    void showStatistic(const QuestionStatistic* statistic, const Localisation& texts);

private:
    IconButton* m_favourite;
    IconButton* m_status;
};

}  // namespace trainer
