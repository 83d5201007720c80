#pragma once

// The dashboard's card of the quiz's supporting documents: a document symbol, the title and,
// when the quiz lists documents, how many. Tapping it runs the action it was given.

#include <functional>

#include "app/widgets/card.h"

class QLabel;

namespace trainer {

class Localisation;
struct Quiz;

class SupportingDocumentsCard : public TappableCard {
    Q_OBJECT
public:
    SupportingDocumentsCard(const Localisation& localisation, std::function<void()> onTap,
                            QWidget* parent = nullptr);

    void setQuiz(const Quiz& quiz);
    QString countText() const;

private:
    void retranslate();

    const Localisation& m_localisation;
    QLabel* m_title;
    QLabel* m_count;
    long long m_documents = 0;
};

}  // namespace trainer
