#pragma once

// A menu that slides over a page from the left: a header in the primary colour and a column of
// entries. Every entry closes the menu before its action runs; Escape or a click beside the menu
// closes it too.

#include <functional>
#include <optional>

#include "app/widgets/icons.h"
#include "app/widgets/overlay_panel.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace trainer {

class SideMenu : public OverlayPanel {
    Q_OBJECT
public:
    static constexpr int kWidth = 300;

    // Covers the page, which owns it; hidden until opened.
    explicit SideMenu(QWidget* page);

    void setTitle(const QString& title);
    QPushButton* addEntry(const QString& objectName, std::optional<Icon> icon,
                          std::function<void()> action);
    void addDivider();

    void open();

private:
    QLabel* m_title;
    QVBoxLayout* m_entries;
};

}  // namespace trainer
