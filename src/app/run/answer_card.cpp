#include "app/run/answer_card.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "app/shell/app_theme.h"

namespace trainer {

AnswerCard::AnswerCard(Answer answer, QWidget* parent)
    : TappableCard(false, parent), m_answer(std::move(answer)), m_text(new QLabel) {
    setObjectName("answerCard_" + QString::number(m_answer.id));
    setCheckable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_text->setObjectName("answerText");
    m_text->setText(QString::fromStdString(m_answer.text));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    column()->addWidget(m_text, 1);
    setAccessibleName(m_text->text());
    connect(this, &AnswerCard::toggled, this, &AnswerCard::followToggle);
    paint();
}

QString AnswerCard::text() const {
    return m_text->text();
}

void AnswerCard::showState(AnswerLook look, bool selected, bool submitted, qreal fontSize) {
    m_look = look;
    m_selected = selected;
    m_submitted = submitted;
    m_fontSize = fontSize;
    setChecked(selected);
    // Not disabled, which would grey the reveal's colours: it just takes no press.
    setAttribute(Qt::WA_TransparentForMouseEvents, submitted);
    setFocusPolicy(submitted ? Qt::NoFocus : Qt::StrongFocus);
    paint();
}

// Only a screen reader's Toggle flips the checked state past the choice: it is put back, and the
// card is pressed instead, so the screen decides as it does on a click.
void AnswerCard::followToggle(bool checked) {
    if (checked == m_selected) {
        return;
    }
    setChecked(m_selected);
    if (takesPresses()) {
        click();
    }
}

void AnswerCard::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        paint();
    }
    TappableCard::changeEvent(event);
}

// The card's own rules over the theme's card rule: its fill, and a flat edge once submitted.
void AnswerCard::paint() {
    const ThemeData& theme = AppTheme::current();
    const QString edge = m_submitted ? "border-color: transparent;" : QString();
    const QString sheet = QStringLiteral("QPushButton { background: %1; %2 }")
                              .arg(answerCardColor(m_look, theme).name(), edge);
    // Setting the same sheet again would polish the card again and come back here.
    if (sheet != styleSheet()) {
        setStyleSheet(sheet);
    }
    // The style sheet, not the palette: the application's sheet would override a palette.
    m_text->setStyleSheet(QStringLiteral("color: %1; font-size: %2pt; font-weight: %3;")
                              .arg(answerTextColor(m_look, theme).name())
                              .arg(answerPointSize(m_fontSize))
                              .arg(m_selected ? 700 : 400));
}

}  // namespace trainer
