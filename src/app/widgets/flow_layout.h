#pragma once

// A layout that places its items side by side, left to right, and starts a new row when the next
// item no longer fits: for a row of choices whose labels change length with the language.

#include <QLayout>
#include <QList>

namespace trainer {

class FlowLayout : public QLayout {
public:
    // spacing: between items of a row; rowSpacing: between rows, the same as spacing when negative.
    explicit FlowLayout(QWidget* parent = nullptr, int spacing = 8, int rowSpacing = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(m_items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in the rectangle (only measures when place is false); returns the height.
    int arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> m_items;
    int m_spacing;
    int m_rowSpacing;
};

}  // namespace trainer
