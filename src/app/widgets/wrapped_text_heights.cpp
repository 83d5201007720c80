/*
 * Answers from the hash and measures only texts not yet in it, first clearing the hash when the
 * width or font differs from the last call.
 */
#include "app/widgets/wrapped_text_heights.h"

#include <QFontMetrics>

namespace trainer {

int WrappedTextHeights::height(const QFont& font, const QString& text, int width) {
    if (width != m_width || font != m_font) {
        m_heights.clear();
        m_width = width;
        m_font = font;
    }
    auto found = m_heights.constFind(text);
    if (found == m_heights.constEnd()) {
        // The box is 1 << 20 pixels tall, so the wrapped text is never cut off and its full height
        // is measured.
        const QRect bounds =
            QFontMetrics(font).boundingRect(QRect(0, 0, width, 1 << 20), kFlags, text);
        found = m_heights.insert(text, bounds.height());
    }
    return *found;
}

}  // namespace trainer
