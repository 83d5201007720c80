/*
 * Builds the explanation page: an optional title, the explanation text expanded against the
 * glossary by processExplanationText and shown as HTML, then an optional picture. All of these sit
 * in one scrolling column below the header. The HTML view never scrolls on its own; on each resize
 * it grows to its document's height, so the outer scroll area does the scrolling. Clicked links
 * are handed to openOutside with the context's link opener instead of being followed by the view.
 */
#include "app/run/show_explanation_screen.h"

#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/run/explanation_text.h"
#include "app/shell/app_theme.h"
#include "app/shell/link_opener.h"
#include "app/widgets/glyph_label.h"
#include "app/widgets/layouts.h"
#include "domain/content/asset_loader.h"
#include "domain/support/log.h"
#include "domain/support/safe_file_name.h"

namespace trainer {
namespace {

// This pixel size is used both for the document's default font and in its default style rule.
constexpr int kBodyPixelSize = 16;
// Pictures wider than this are scaled down to it; narrower ones keep their own size.
constexpr int kPictureWidth = 360;

// Rendered HTML as tall as its text, inside the page's own scrolling; it fetches no resource.
class ExplanationText : public QTextBrowser {
public:
    ExplanationText() {
        setObjectName("explanationText");
        // Link handling is left entirely to the screen's anchorClicked connection.
        setOpenLinks(false);
        setOpenExternalLinks(false);
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The fixed vertical policy lets resizeEvent alone decide the height.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        viewport()->setAutoFillBackground(false);
        setStyleSheet("background: transparent;");
    }

    // Returning an empty variant for every resource means images and style sheets referenced in
    // the HTML are not loaded.
    QVariant loadResource(int, const QUrl&) override { return {}; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QTextBrowser::resizeEvent(event);
        // The text width must follow the viewport before the height is read, because wrapping
        // decides the height. With NoFrame the frame width is 0, so a document 300 pixels tall
        // makes the view 304 pixels high.
        document()->setTextWidth(viewport()->width());
        setFixedHeight(static_cast<int>(document()->size().height()) + 2 * frameWidth() + 4);
    }
};

}  // namespace

ShowExplanationScreen::ShowExplanationScreen(ScreenContext& context, Explanation explanation,
                                             std::vector<Explanation> explanations, QWidget* parent)
    : Screen(context, parent),
      m_explanation(std::move(explanation)),
      m_explanations(std::move(explanations)) {
    setObjectName("explanationScreen");
    auto* header = makeHeader({.showBackButton = true});
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    if (!m_explanation.name.empty()) {
        auto* name = new QLabel(QString::fromStdString(m_explanation.name));
        name->setObjectName("explanationName");
        // PlainText keeps any markup in the name from being rendered.
        name->setTextFormat(Qt::PlainText);
        name->setWordWrap(true);
        name->setProperty(textRole::kProperty, textRole::title);
        column->addWidget(name);
    }
    m_text = new ExplanationText;
    QFont body = m_text->font();
    body.setPixelSize(kBodyPixelSize);
    m_text->document()->setDefaultFont(body);
    // The style rules must be in place before the text is set.
    m_text->document()->setDefaultStyleSheet(
        QStringLiteral("body { font-size: %1px; } b { font-weight: bold; }").arg(kBodyPixelSize));
    m_text->setHtml(
        QString::fromStdString(processExplanationText(m_explanation.text, m_explanations)));
    connect(m_text, &QTextBrowser::anchorClicked, this,
            [links = context.links](const QUrl& link) { openOutside(*links, link); });
    column->addWidget(m_text);
    if (m_explanation.imagename) {
        column->addWidget(buildPicture(), 0, Qt::AlignHCenter);
    }
    column->addStretch();

    auto* layout = flatColumn(this);
    layout->addWidget(header);
    layout->addWidget(scrollingArea(content), 1);
    translateWith([this, header] { header->setTitle(text("explanation.title")); });
}

// The picture comes from the application's images only; a name that would leave that folder or
// a picture that cannot be read shows the broken-picture mark.
QWidget* ShowExplanationScreen::buildPicture() const {
    // This is only called when imagename holds a value.
    const std::string& name = *m_explanation.imagename;
    QPixmap picture;
    // The name is checked before it is joined to the assets path, so a name that fails
    // isSafeFileName is never loaded.
    if (isSafeFileName(name)) {
        if (const auto bytes = AssetLoader::instance().loadBinaryAsset("assets/images/" + name)) {
            // loadFromData detects the format from the bytes. A failed decode leaves the picture
            // null, which leads to the broken-picture mark below.
            picture.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                                 static_cast<uint>(bytes->size()));
        }
    }
    if (picture.isNull()) {
        log::debug("ShowExplanationScreen", "Could not load the picture " + name);
        auto* missing = new GlyphLabel(Icon::BrokenImage, 64);
        missing->setObjectName("explanationImageMissing");
        missing->setAccessibleName(text("explanation.imageMissing"));
        return missing;
    }
    auto* image = new QLabel;
    image->setObjectName("explanationImage");
    // A picture 720 pixels wide becomes 360 wide with its aspect ratio kept; one 200 pixels wide
    // stays as it is.
    image->setPixmap(picture.width() > kPictureWidth
                         ? picture.scaledToWidth(kPictureWidth, Qt::SmoothTransformation)
                         : picture);
    image->setAlignment(Qt::AlignCenter);
    return image;
}

}  // namespace trainer
