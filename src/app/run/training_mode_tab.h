#pragma once

// The start screen's training tab: the quiz's categories to choose from, each with the bar of its
// statistics, its question count and a description shown on request; the slider of the run's
// question count; the way to the advanced training settings; and the start button.

#include <QWidget>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "domain/content/quiz.h"
#include "domain/training/category_performance.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

namespace trainer {

class Localisation;
class PrimaryButton;

class TrainingModeTab : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(int categoryId, bool selected)> selectCategory;
        std::function<void(int categoryId)> toggleDescription;
        std::function<void(int count)> moveQuestionCount;
        std::function<void()> openAdvancedSettings;
        std::function<void()> start;
    };

    TrainingModeTab(const Quiz& quiz, const Localisation& texts, Actions actions,
                    QWidget* parent = nullptr);

    // The category bars, from the statistics as they stand.
    void setPerformances(const std::vector<CategoryPerformance>& performances);
    // Everything that follows the choice: the checks, the descriptions, the slider and the start
    // button.
    void showChoice(const std::set<int>& selected, const std::set<int>& expanded,
                    int questionsInSession, int available);
    void setStarting(bool starting);
    void retranslate();

    QSlider* slider() const { return m_slider; }
    QLabel* sliderValue() const { return m_sliderValue; }
    PrimaryButton* startButton() const { return m_start; }

protected:
    void changeEvent(QEvent* event) override;

private:
    struct CategoryRow {
        QCheckBox* check;
        QPushButton* toggle;
        QLabel* name;
        QWidget* barSlot;
        QLabel* description;
    };

    QWidget* buildCategories();
    QWidget* buildRow(const QuestionCategory& category);
    void refreshStart();
    void paintIcons();

    const Quiz& m_quiz;
    const Localisation& m_texts;
    Actions m_actions;
    std::map<int, CategoryRow> m_rows;
    QLabel* m_categoriesHeading;
    QLabel* m_sliderHeading;
    QSlider* m_slider;
    QLabel* m_sliderValue;
    QPushButton* m_advanced;
    PrimaryButton* m_start;
    int m_questionsInSession = 0;
    int m_available = 0;
    bool m_starting = false;
};

}  // namespace trainer
