#include "app/widgets/card.h"

#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>

#include "app/widgets/glyph_label.h"

namespace trainer {
namespace {

constexpr int kInnerSpace = 16;
constexpr int kArrowSize = 14;

QVBoxLayout* innerColumn(QWidget* card) {
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(kInnerSpace, kInnerSpace, kInnerSpace, kInnerSpace);
    column->setSpacing(8);
    return column;
}

}  // namespace

Card::Card(QWidget* parent) : QFrame(parent), m_column(innerColumn(this)) {
    setProperty("card", true);
}

TappableCard::TappableCard(bool showsArrow, QWidget* parent)
    : PushButton({}, parent),
      m_column(innerColumn(this)),
      m_arrow(new GlyphLabel(Icon::ArrowForwardIos, kArrowSize, this)) {
    setProperty("card", true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The arrow is a hint, not content: half as strong as the text.
    auto* faded = new QGraphicsOpacityEffect(m_arrow);
    faded->setOpacity(0.5);
    m_arrow->setGraphicsEffect(faded);
    m_arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_arrow->setVisible(showsArrow);
}

// A push button's own hint knows nothing of the child layout: the layout decides the size.
QSize TappableCard::sizeHint() const {
    return m_column->sizeHint();
}

QSize TappableCard::minimumSizeHint() const {
    return m_column->minimumSize();
}

void TappableCard::resizeEvent(QResizeEvent* event) {
    m_arrow->move(width() - kArrowSize - 8, 8);
    m_arrow->raise();
    PushButton::resizeEvent(event);
}

}  // namespace trainer
