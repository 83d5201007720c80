/*
 * A stack of three pages in fixed order: index 0 is the spinner, 1 the error text with an optional
 * retry button, 2 the content. Each show method switches page and then calls updateGeometry, since
 * the size hints report only the current page and the enclosing layout must ask again. Error
 * pieces are kept so a palette change can rebuild their rich text in the new theme's error colour;
 * a plain error text clears them. showsError and errorText depend on the error page being index 1.
 */
#include "app/widgets/loading_stack.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/app_theme.h"
#include "app/widgets/progress_spinner.h"
#include "app/widgets/push_button.h"

namespace trainer {
namespace {

// The children in the middle of a box. A text that wraps takes the whole width and centres its
// lines itself: held to its preferred width, it would get the height of fewer lines than it
// then needs, and lose the rest.
QWidget* centred(std::initializer_list<QWidget*> children) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->addStretch();
    for (QWidget* child : children) {
        const auto* label = qobject_cast<QLabel*>(child);
        // Word-wrapping labels get no alignment so they fill the width; every other child is
        // centred horizontally.
        layout->addWidget(child, 0,
                          label && label->wordWrap() ? Qt::Alignment() : Qt::AlignHCenter);
    }
    layout->addStretch();
    return box;
}

}  // namespace

LoadingStack::LoadingStack(QWidget* content, int spinnerDiameter, QWidget* parent)
    : QStackedWidget(parent),
      m_loading(centred({new ProgressSpinner(spinnerDiameter, spinnerDiameter > 24 ? 4 : 2)})),
      m_error(new QLabel),
      m_retry(new PushButton),
      m_content(content) {
    m_error->setObjectName("loadError");
    m_error->setProperty(textRole::kProperty, textRole::error);
    m_error->setWordWrap(true);
    m_error->setAlignment(Qt::AlignCenter);
    m_error->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_retry->setObjectName("retryButton");
    // Stays hidden until setRetry gives it a label and an action.
    m_retry->hide();
    addWidget(m_loading);
    // Added second, so the error page is index 1, which showError and showsError rely on.
    addWidget(centred({m_error, m_retry}));
    addWidget(m_content);
}

void LoadingStack::showLoading() {
    setCurrentWidget(m_loading);
    updateGeometry();
}

void LoadingStack::showError(const QString& text) {
    m_errorPieces.clear();
    m_errorText = text;
    // Plain text, so characters in the message are never read as markup.
    m_error->setTextFormat(Qt::PlainText);
    m_error->setText(text);
    setCurrentIndex(1);
    updateGeometry();
}

void LoadingStack::showError(const std::vector<ErrorPiece>& pieces) {
    m_errorPieces = pieces;
    m_errorText.clear();
    for (const ErrorPiece& piece : pieces) {
        // The pieces are joined with no separator, e.g. "Failed: " and "timeout" give "Failed:
        // timeout".
        m_errorText += piece.text;
    }
    showErrorPieces();
    setCurrentIndex(1);
    updateGeometry();
}

void LoadingStack::showErrorPieces() {
    const QColor error = AppTheme::current().colors.error;
    QString html;
    for (const ErrorPiece& piece : m_errorPieces) {
        QString style;
        if (piece.bold) {
            style += "font-weight: bold;";
        }
        if (piece.small) {
            style += "font-size: 12px;";
        }
        if (piece.faded) {
            // The faded colour is the current theme's error colour at 0.7 alpha, written into the
            // markup, which is why a palette change must rebuild it.
            style += QStringLiteral("color: rgba(%1, %2, %3, 0.7);")
                         .arg(error.red())
                         .arg(error.green())
                         .arg(error.blue());
        }
        // Each piece is escaped before its line feeds become <br>, so its own text cannot add
        // markup.
        html += QStringLiteral("<span style=\"%1\">%2</span>")
                    .arg(style, piece.text.toHtmlEscaped().replace('\n', "<br>"));
    }
    m_error->setTextFormat(Qt::RichText);
    m_error->setText(html);
}

void LoadingStack::changeEvent(QEvent* event) {
    QStackedWidget::changeEvent(event);
    // Only errors built from pieces carry a colour in their markup, so only they are rebuilt.
    if (event->type() == QEvent::PaletteChange && !m_errorPieces.empty()) {
        showErrorPieces();
    }
}

void LoadingStack::setRetry(const QString& label, std::function<void()> retry) {
    m_retry->setText(label);
    // Drops the button's earlier connections to this stack, so a second setRetry replaces the
    // action rather than adding another.
    m_retry->disconnect(this);
    connect(m_retry, &QPushButton::clicked, this, std::move(retry));
    m_retry->show();
}

void LoadingStack::showContent() {
    setCurrentWidget(m_content);
    updateGeometry();
}

bool LoadingStack::isLoading() const {
    return currentWidget() == m_loading;
}

bool LoadingStack::showsError() const {
    return currentIndex() == 1;
}

QString LoadingStack::errorText() const {
    return showsError() ? m_errorText : QString();
}

// Only the page shown counts, so a card is as high as what it shows now.
QSize LoadingStack::sizeHint() const {
    return currentWidget()->sizeHint();
}

QSize LoadingStack::minimumSizeHint() const {
    return currentWidget()->minimumSizeHint();
}

}  // namespace trainer
