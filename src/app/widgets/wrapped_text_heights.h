#pragma once

// The heights of texts wrapped at a width in a font, remembered by text: a list that is filled
// again or filtered measures no text twice. A new width or font forgets them all.

#include <QFont>
#include <QHash>
#include <QString>

namespace trainer {

class WrappedTextHeights {
public:
    static constexpr int kFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

    int height(const QFont& font, const QString& text, int width);

private:
    QHash<QString, int> m_heights;
    int m_width = -1;
    QFont m_font;
};

}  // namespace trainer
