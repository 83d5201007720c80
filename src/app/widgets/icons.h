#pragma once

// Glyphs of the Material Design icon font shipped next to the executable, as icons and as text.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

namespace trainer {

enum class Icon : char16_t {
    Add = 0xe145,
    ArrowBack = 0xe5c4,
    BarChart = 0xe26b,
    Check = 0xe5ca,
    Close = 0xe5cd,
    Delete = 0xe872,
    Description = 0xe873,
    Edit = 0xe3c9,
    EmojiEvents = 0xea65,
    Feedback = 0xe87f,
    Flag = 0xe153,
    HelpOutline = 0xe8fd,
    History = 0xe889,
    Info = 0xe88e,
    Menu = 0xe5d2,
    PlayArrow = 0xe037,
    Refresh = 0xe5d5,
    School = 0xe80c,
    Settings = 0xe8b8,
    Star = 0xe838,
    StarBorder = 0xe83a,
    Timer = 0xe425,
};

// Loads the icon font from the assets folder; returns false when it cannot be read.
bool loadIconFont(const QString& assetsFolder);
QFont iconFont(int pixelSize);
QString iconText(Icon icon);
QIcon makeIcon(Icon icon, const QColor& color, int pixelSize = 24);

}  // namespace trainer
