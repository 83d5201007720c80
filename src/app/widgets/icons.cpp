/*
 * Loads the icon font and paints its glyphs into square transparent pixmaps, as icons or as text.
 * The family name starts as a default and is replaced by the name the loaded font reports, so
 * fonts and icons made before loadIconFont succeeds use the default family. One makeIcon overload
 * adds a second pixmap for the disabled state.
 */
#include "app/widgets/icons.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>

#include "app/shell/utf8_text.h"

namespace trainer {
namespace {

// A function-local static: loadIconFont writes the family once, and every later iconFont call
// reads it.
QString& iconFamily() {
    static QString family = "Material Icons";
    return family;
}

}  // namespace

bool loadIconFont(const QString& assetsFolder) {
    const int id =
        QFontDatabase::addApplicationFont(assetsFolder + "/fonts/MaterialIcons-Regular.ttf");
    // A negative id means the font file could not be added; the family keeps its default name.
    if (id < 0) {
        return false;
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) {
        iconFamily() = families.front();
    }
    return true;
}

QFont iconFont(int pixelSize) {
    QFont font(iconFamily());
    font.setPixelSize(pixelSize);
    return font;
}

QString iconText(Icon icon) {
    // Each enumerator's value is the glyph's code point and fits in one UTF-16 unit.
    return QString(QChar(static_cast<char16_t>(icon)));
}

namespace {

// The glyph is centred in a transparent square, e.g. pixelSize 24 gives a 24 by 24 pixmap with the
// glyph drawn at 24 px.
QPixmap paintGlyph(const QString& glyph, const QColor& color, int pixelSize) {
    QPixmap pixmap(pixelSize, pixelSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setFont(iconFont(pixelSize));
    painter.setPen(color);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, glyph);
    return pixmap;
}

}  // namespace

QIcon makeIcon(Icon icon, const QColor& color, int pixelSize) {
    return QIcon(paintGlyph(iconText(icon), color, pixelSize));
}

QIcon makeIcon(Icon icon, const QColor& color, const QColor& disabledColor, int pixelSize) {
    QIcon both(paintGlyph(iconText(icon), color, pixelSize));
    // The style would dim the glyph by the window colour, which keeps a light glyph light.
    both.addPixmap(paintGlyph(iconText(icon), disabledColor, pixelSize), QIcon::Disabled);
    return both;
}

QString glyphText(std::string_view glyphName) {
    return utf8Text(glyphName);
}

QIcon makeIcon(std::string_view glyphName, const QColor& color, int pixelSize) {
    return QIcon(paintGlyph(glyphText(glyphName), color, pixelSize));
}

}  // namespace trainer
