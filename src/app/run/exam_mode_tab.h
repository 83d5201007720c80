#pragma once

// The start screen's exam tab: the facts of the exam simulation (time, pass mark, number of
// questions), the questions each category adds to the exam, and the start button. The exam takes
// every category, whatever the training tab has chosen.

#include <QWidget>
#include <functional>

#include "domain/content/quiz.h"

class QLabel;

namespace trainer {

class Localisation;
class PrimaryButton;

class ExamModeTab : public QWidget {
    Q_OBJECT
public:
    ExamModeTab(const Quiz& quiz, const Localisation& texts, std::function<void()> start,
                QWidget* parent = nullptr);

    void setStarting(bool starting);
    void retranslate();

    PrimaryButton* startButton() const { return m_start; }

private:
    QWidget* buildInfoCard();
    QWidget* buildCategories();

    const Quiz& m_quiz;
    const Localisation& m_texts;
    std::function<void()> m_onStart;
    PrimaryButton* m_start;
    QLabel* m_infoTitle;
    QLabel* m_timeLabel;
    QLabel* m_passLabel;
    QLabel* m_countLabel;
    QLabel* m_timeValue;
    QLabel* m_passValue;
    QLabel* m_categoriesHeading;
    std::vector<QLabel*> m_categoryCounts;
};

}  // namespace trainer
