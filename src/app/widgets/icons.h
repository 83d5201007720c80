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
    AddCircleOutline = 0xe148,
    ArrowBack = 0xe5c4,
    ArrowBackIos = 0xe5e0,
    ArrowForward = 0xe5c8,
    ArrowForwardIos = 0xe5e1,
    Article = 0xef42,
    Assignment = 0xe85d,
    AvTimer = 0xe01b,
    BarChart = 0xe26b,
    BrokenImage = 0xe3ad,
    CalendarToday = 0xe935,
    Cancel = 0xe5c9,
    Check = 0xe5ca,
    CheckCircle = 0xe86c,
    ChevronRight = 0xe5cc,
    Close = 0xe5cd,
    Code = 0xe86f,
    Delete = 0xe872,
    DeleteForever = 0xe92b,
    Description = 0xe873,
    DragHandle = 0xe25d,
    Edit = 0xe3c9,
    EmojiEvents = 0xea23,
    Error = 0xe000,
    ErrorOutline = 0xe001,
    ExpandLess = 0xe5ce,
    ExpandMore = 0xe5cf,
    Favorite = 0xe87d,
    FavoriteBorder = 0xe87e,
    Feedback = 0xe87f,
    FiberNew = 0xe05e,
    Flag = 0xe153,
    FormatListNumbered = 0xe242,
    Gavel = 0xe90e,
    Help = 0xe887,
    HelpOutline = 0xe8fd,
    History = 0xe889,
    Image = 0xe3f4,
    Info = 0xe88e,
    Lens = 0xe3fa,
    List = 0xe896,
    Lock = 0xe897,
    Map = 0xe55b,
    InsertDriveFile = 0xe24d,
    Menu = 0xe5d2,
    Notes = 0xe26c,
    OpenInNew = 0xe89e,
    OutlinedFlag = 0xe16e,
    Percent = 0xeb58,
    PictureAsPdf = 0xe415,
    PlayArrow = 0xe037,
    Policy = 0xea17,
    Quiz = 0xf04c,
    RadioButtonUnchecked = 0xe836,
    Refresh = 0xe5d5,
    Remove = 0xe15b,
    RemoveCircleOutline = 0xe15d,
    Restore = 0xe8b3,
    Schedule = 0xe8b5,
    School = 0xe80c,
    Search = 0xe8b6,
    Settings = 0xe8b8,
    ShoppingCart = 0xe8cc,
    Sort = 0xe164,
    Star = 0xe838,
    StarBorder = 0xe83a,
    Stars = 0xe8d0,
    Style = 0xe41d,
    Timer = 0xe425,
    TimerOff = 0xe426,
    TrendingUp = 0xe8e5,
    Warning = 0xe002,
    Web = 0xe051,
    UploadFile = 0xe9fc,
    Whatshot = 0xe80e,
    ZoomIn = 0xe8ff,
    ZoomOut = 0xe900,
    ZoomOutMap = 0xe56b,
};

// Loads the icon font from the assets folder; returns false when it cannot be read.
bool loadIconFont(const QString& assetsFolder);
QFont iconFont(int pixelSize);
QString iconText(Icon icon);
QIcon makeIcon(Icon icon, const QColor& color, int pixelSize = 24);
// The glyph in the first colour, and in the second while its control is switched off.
QIcon makeIcon(Icon icon, const QColor& color, const QColor& disabledColor, int pixelSize);
// A glyph named as in the icon set ("play_circle"): the font draws the name as its glyph.
QString glyphText(std::string_view glyphName);
QIcon makeIcon(std::string_view glyphName, const QColor& color, int pixelSize = 24);

}  // namespace trainer
