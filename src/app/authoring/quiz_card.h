#pragma once

// One quiz of the quiz selection as a card: its name, its question counts and, cut to one line,
// its description; an edit button when the quiz may be edited. The whole card opens the quiz.

#include <QString>

#include "app/widgets/card.h"
#include "domain/content/quiz_list_item.h"

class QLabel;

namespace trainer {

class IconButton;
class Localisation;

class QuizCard : public TappableCard {
    Q_OBJECT
public:
    QuizCard(const QuizListItem& entry, const Localisation& localisation,
             QWidget* parent = nullptr);

    const QuizListItem& entry() const { return m_entry; }
    // None when the quiz may not be edited.
    IconButton* editButton() const { return m_edit; }
    QString countsText() const;
    QString descriptionText() const;

signals:
    void editRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elideDescription();

    QuizListItem m_entry;
    QLabel* m_counts;
    QLabel* m_description;
    IconButton* m_edit = nullptr;
};

}  // namespace trainer
