#pragma once

// The quiz screen's side drawer: slides over the page from the right with a grid of square
// buttons, one per question of the run in run order, coloured by what happened to the question.
// A button closes the drawer and jumps to its question; Escape or a click beside it closes it.

#include <QString>
#include <cstddef>
#include <functional>

#include "app/widgets/overlay_panel.h"

class QGridLayout;
class QLabel;
class QPushButton;

namespace trainer {

class QuizRun;
struct ThemeData;

class QuizNavigationDrawer : public OverlayPanel {
    Q_OBJECT
public:
    static constexpr int kWidth = 304;
    static constexpr int kColumns = 5;

    // Covers the page, which owns it; hidden until opened.
    QuizNavigationDrawer(QWidget* page, std::function<void(std::size_t index)> onJump);

    // The drawer's title and the word before each button's label, in the interface language.
    void setTexts(const QString& title, const QString& questionWord);
    // Builds the buttons from the run as it stands and shows the drawer.
    void open(const QuizRun& run);

    // The button of the question at the index (0-based), while open.
    QPushButton* buttonAt(std::size_t index) const;
    // The label: the position 1 to N in an exam, the question id in training.
    static QString buttonLabel(const QuizRun& run, std::size_t index);
    static QColor buttonColor(const QuizRun& run, std::size_t index, const ThemeData& theme);

private:
    void labelButtons();
    void paint();

    std::function<void(std::size_t)> m_onJump;
    QLabel* m_title;
    QGridLayout* m_grid;
    QString m_questionWord;
    const QuizRun* m_shown = nullptr;  // the run the open drawer was built from
};

}  // namespace trainer
