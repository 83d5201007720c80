/*
 * Builds the card for one supporting document: a picture or fallback icon, a title and a detail
 * line. The constructor picks the picture through pictureOf and styles the texts by whether the
 * document was found. setTexts, called afterwards, fills the title and either the description or
 * the unavailable text, eliding it to fit. The full text stays in the tooltip that detailText
 * reads back.
 */
#include "app/documents/document_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "app/shell/app_theme.h"
#include "app/widgets/glyph_label.h"
#include "domain/content/asset_loader.h"
#include "domain/support/ascii_text.h"

namespace trainer {
namespace {

constexpr int kPictureSize = 56;
constexpr int kIconSize = 40;

// The picture scaled to cover the square box, cut to it around its centre.
QPixmap coverBox(const QPixmap& picture, int side) {
    const QPixmap scaled =
        picture.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // Centre crop of the expanded image: a 200 x 100 picture scales to 112 x 56, and the copy
    // starts 28 pixels in.
    return scaled.copy((scaled.width() - side) / 2, (scaled.height() - side) / 2, side, side);
}

QWidget* pictureOf(const std::string& key, DocumentDisplayType type, bool found) {
    // A PNG named after the key wins. Otherwise a glyph from documentIcon is used, in the disabled
    // colour when the document was not found.
    const QPixmap picture = documentPicture(key);
    if (!picture.isNull()) {
        auto* label = new QLabel;
        label->setObjectName("documentPicture");
        label->setFixedSize(kPictureSize, kPictureSize);
        label->setPixmap(coverBox(picture, kPictureSize));
        return label;
    }
    auto* icon = new GlyphLabel(documentIcon(key, type), kIconSize);
    icon->setObjectName("documentIcon");
    icon->setThemeColor(found ? primaryColor : disabledColor);
    return icon;
}

}  // namespace

Icon documentIcon(const std::string& key, DocumentDisplayType type) {
    // The key "flashcards", in any ASCII case, gets the flashcard icon whatever its display type.
    if (toLowerAscii(key) == "flashcards") {
        return Icon::Style;
    }
    switch (type) {
        case DocumentDisplayType::list:
            return Icon::List;
        case DocumentDisplayType::webview:
            return Icon::Web;
        case DocumentDisplayType::external:
            return Icon::PictureAsPdf;
        case DocumentDisplayType::flashcards:
            return Icon::Style;
        case DocumentDisplayType::mindmap:
            return Icon::Map;
        case DocumentDisplayType::bonusQuestions:
            return Icon::Sort;
    }
    // Reached only for a type value outside the listed cases.
    return Icon::Description;
}

QPixmap documentPicture(const std::string& key) {
    const auto bytes =
        AssetLoader::instance().loadBinaryAsset("assets/images/" + toLowerAscii(key) + ".png");
    QPixmap picture;
    if (bytes) {
        // A failed decode also leaves the pixmap null, which pictureOf treats as no picture.
        picture.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                             static_cast<uint>(bytes->size()), "PNG");
    }
    return picture;
}

DocumentCard::DocumentCard(const std::string& key, DocumentDisplayType type, bool found,
                           QWidget* parent)
    : TappableCard(found, parent), m_found(found), m_title(new QLabel), m_detail(new QLabel) {
    setObjectName(QString::fromStdString("documentCard-" + key));
    // A card for a missing document is disabled, so clicks on it are not delivered.
    setEnabled(found);
    m_title->setObjectName("documentTitle");
    m_title->setWordWrap(true);
    m_detail->setObjectName("documentDetail");
    m_detail->setWordWrap(true);
    m_title->setStyleSheet("font-weight: 600;");
    if (found) {
        m_detail->setProperty(textRole::kProperty, textRole::muted);
    } else {
        m_title->setProperty(textRole::kProperty, textRole::muted);
        m_detail->setProperty(textRole::kProperty, textRole::error);
    }
    QFont small = m_detail->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    m_detail->setFont(small);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(m_title);
    texts->addWidget(m_detail);
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addWidget(pictureOf(key, type, found), 0, Qt::AlignVCenter);
    row->addLayout(texts, 1);
    // Room for the forward arrow in the corner.
    row->addSpacing(16);
    column()->addLayout(row);
}

void DocumentCard::setTexts(const QString& title, const QString& description,
                            const QString& unavailable) {
    m_title->setText(title);
    const QString detail = m_found ? description : unavailable;
    // At most two lines of the description, cut with an ellipsis.
    const QFontMetrics metrics(m_detail->font());
    // elidedText cuts to a single line's pixel width, so twice an estimate of the text column
    // stands for two lines. Width 0 before layout gives max(-152, 200) x 2 = 400 pixels.
    const int room = std::max(width() - kPictureSize - 96, 200) * 2;
    m_detail->setText(metrics.elidedText(detail, Qt::ElideRight, room));
    // The tooltip keeps the full detail, and detailText returns it in place of the cut label text.
    m_detail->setToolTip(detail);
    m_detail->setVisible(!detail.isEmpty());
    setAccessibleName(title);
    setAccessibleDescription(detail);
}

QString DocumentCard::title() const {
    return m_title->text();
}

QString DocumentCard::detailText() const {
    return m_detail->toolTip();
}

}  // namespace trainer
