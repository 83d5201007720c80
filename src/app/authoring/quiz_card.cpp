/*
 * Builds one quiz card from its list entry and keeps the description label cut to the card's
 * width. The constructor lays out the name, counts and description beside an edit button, when the
 * entry allows editing, and sets the accessible name and description. Every resize runs
 * elideDescription again. It always cuts from the full text kept in the entry, so widening the
 * card brings back text that a narrower width removed.
 */
#include "app/authoring/quiz_card.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/shell/app_theme.h"
#include "app/shell/localisation.h"
#include "app/widgets/icon_button.h"

namespace trainer {

QuizCard::QuizCard(const QuizListItem& entry, const Localisation& localisation, QWidget* parent)
    : TappableCard(true, parent), m_entry(entry), m_counts(new QLabel), m_description(new QLabel) {
    setObjectName("quizCard");
    const QString name = QString::fromStdString(entry.quizname);
    auto* title = new QLabel(name);
    title->setObjectName("quizName");
    title->setProperty(textRole::kProperty, textRole::title);
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    const QString questions = localisation.tr("quizSelection.questions");
    m_counts->setObjectName("quizCounts");
    // With a non-zero question count the counts read that count slash the user's count. For
    // example, 120 and 5 give "120/5" followed by the translated word. When the first count is
    // zero, only the user's count shows, as in "5" followed by the word.
    m_counts->setText(
        entry.numberOfQuestions != 0
            ? QStringLiteral("%1/%2 %3")
                  .arg(entry.numberOfQuestions)
                  .arg(entry.numberOfUserQuestions)
                  .arg(questions)
            : QStringLiteral("%1 %2").arg(entry.numberOfUserQuestions).arg(questions));
    m_counts->setProperty(textRole::kProperty, textRole::muted);
    m_description->setObjectName("quizDescription");
    m_description->setProperty(textRole::kProperty, textRole::muted);
    m_description->setTextFormat(Qt::PlainText);
    // A minimum width of 1 lets the layout shrink the label below its text's width, so there is
    // room to elide the text.
    m_description->setMinimumWidth(1);
    // The tooltip carries the full description, which the label itself may cut.
    m_description->setToolTip(QString::fromStdString(entry.description));

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(title);
    texts->addWidget(m_counts);
    texts->addWidget(m_description);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 16, 0);
    row->addLayout(texts, 1);
    if (entry.allowEdit) {
        m_edit = new IconButton(Icon::Edit);
        m_edit->setObjectName("editQuizButton");
        m_edit->setLabel(localisation.tr("quizSelection.editQuiz", name));
        connect(m_edit, &IconButton::clicked, this, &QuizCard::editRequested);
        row->addWidget(m_edit, 0, Qt::AlignVCenter);
    }
    column()->addLayout(row);
    setAccessibleName(name);
    // Screen readers get the full description, not the cut text shown on the card.
    setAccessibleDescription(countsText() + "\n" + descriptionText());
    elideDescription();
}

QString QuizCard::countsText() const {
    return m_counts->text();
}

QString QuizCard::descriptionText() const {
    return QString::fromStdString(m_entry.description);
}

void QuizCard::resizeEvent(QResizeEvent* event) {
    TappableCard::resizeEvent(event);
    elideDescription();
}

// The counts and the description take two lines at most: the description is cut to one.
void QuizCard::elideDescription() {
    // A width under 40 pixels is raised to 40, so a label that has not been laid out yet still
    // keeps a few characters.
    const int width = std::max(m_description->width(), 40);
    m_description->setText(
        QFontMetrics(m_description->font()).elidedText(descriptionText(), Qt::ElideRight, width));
}

}  // namespace trainer
