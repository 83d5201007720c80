#pragma once

// Glyphs of the Material Design icon font shipped next to the executable, as icons and as text.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>
#include <string_view>

namespace trainer {

enum class Icon : char16_t {
    Add = 0xe145,
    ArrowBack = 0xe5c4,
    ArrowForwardIos = 0xe5e1,
    Article = 0xef42,
    Assignment = 0xe85d,
    BarChart = 0xe26b,
    BrokenImage = 0xe3ad,
    CalendarToday = 0xe935,
    Cancel = 0xe5c9,
    Check = 0xe5ca,
    CheckCircle = 0xe86c,
    Close = 0xe5cd,
    Code = 0xe86f,
    Delete = 0xe872,
    DeleteForever = 0xe92b,
    Description = 0xe873,
    Edit = 0xe3c9,
    EmojiEvents = 0xea23,
    ErrorOutline = 0xe001,
    Feedback = 0xe87f,
    Flag = 0xe153,
    Gavel = 0xe90e,
    HelpOutline = 0xe8fd,
    History = 0xe889,
    Info = 0xe88e,
    InsertDriveFile = 0xe24d,
    Menu = 0xe5d2,
    OpenInNew = 0xe89e,
    PlayArrow = 0xe037,
    Policy = 0xea17,
    Quiz = 0xf04c,
    Refresh = 0xe5d5,
    School = 0xe80c,
    Settings = 0xe8b8,
    ShoppingCart = 0xe8cc,
    Star = 0xe838,
    StarBorder = 0xe83a,
    Stars = 0xe8d0,
    Timer = 0xe425,
    TrendingUp = 0xe8e5,
    UploadFile = 0xe9fc,
    Whatshot = 0xe80e,
};

// Loads the icon font from the assets folder; returns false when it cannot be read.
bool loadIconFont(const QString& assetsFolder);
QFont iconFont(int pixelSize);
QString iconText(Icon icon);
QIcon makeIcon(Icon icon, const QColor& color, int pixelSize = 24);
// A glyph named as in the icon set ("play_circle"): the font draws the name as its glyph.
QString glyphText(std::string_view glyphName);
QIcon makeIcon(std::string_view glyphName, const QColor& color, int pixelSize = 24);

}  // namespace trainer
