#pragma once

// The priority order editor of the training settings: one flat card per priority with its name,
// description and question count. A row is moved by pressing it and dragging it to another
// place (the whole row is the handle), or with Ctrl+Up and Ctrl+Down while it has the focus.

#include <QWidget>
#include <optional>
#include <vector>

#include "domain/content/quiz_enums.h"

class QFrame;
class QKeyEvent;
class QVBoxLayout;

namespace trainer {

class PriorityOrderList : public QWidget {
    Q_OBJECT
public:
    struct Row {
        QuestionPriority priority;
        QString name;
        QString description;
        int count = 0;

        bool operator==(const Row&) const = default;
    };

    explicit PriorityOrderList(QWidget* parent = nullptr);

    // Rebuilds the rows unless they are the ones shown.
    void setRows(std::vector<Row> rows);
    int rowCount() const { return static_cast<int>(m_rowWidgets.size()); }
    QWidget* rowWidget(int index) const { return m_rowWidgets.at(static_cast<std::size_t>(index)); }

signals:
    // A row was dropped: from its position to the place `to`, counted before it was taken out.
    void moved(int from, int to);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* rowCard(const Row& row);
    static void colour(QWidget* card, const Row& row);
    int rowIndex(const QObject* widget) const;
    // The place between rows nearest to a point of the list: 0 (above the first) to rowCount().
    int placeAt(int y) const;
    void showDropPlace(int place);
    void endDrag();
    bool handleKey(int index, const QKeyEvent& event);
    void announceMove(int from, int to);

    std::vector<Row> m_rows;
    std::vector<QWidget*> m_rowWidgets;
    QVBoxLayout* m_column;
    QFrame* m_dropLine;
    std::optional<int> m_pressed;
    QPoint m_pressPoint;
    bool m_dragging = false;
    std::optional<QuestionPriority> m_keepFocusOn;
};

}  // namespace trainer
