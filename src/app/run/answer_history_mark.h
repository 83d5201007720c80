#pragma once

// The mark in the quiz screen's header of how the shown question stood before this run: a heart
// when it is a favourite, then a circle in the colour of its status. Nothing when the question
// has no statistic yet. Both are labelled for screen readers and do nothing when pressed. The
// circle stands out from the header in both themes.

#include <QWidget>

#include "domain/content/quiz_enums.h"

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
    void paintStatus();

    IconButton* m_favourite;
    IconButton* m_status;
    QuestionAnswerStatus m_shownStatus = QuestionAnswerStatus::NEW;
};

}  // namespace trainer
