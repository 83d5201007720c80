#pragma once

// One card of the supporting-documents page: the document's picture (or the icon of its kind),
// its title and either its description or that it is unavailable. A found document is a button
// with a forward arrow; a document that was not found is shown disabled.

#include <QPixmap>
#include <string>

#include "app/widgets/card.h"
#include "app/widgets/icons.h"
#include "domain/content/quiz_enums.h"

class QLabel;

namespace trainer {

// The icon of a document without a picture: the card stack for the key "flashcards" (in any
// letter case) whatever its kind, else the icon of its display type.
Icon documentIcon(const std::string& key, DocumentDisplayType type);

// The asset picture "assets/images/" + the key in lower case + ".png"; null when it cannot be
// loaded.
QPixmap documentPicture(const std::string& key);

class DocumentCard : public TappableCard {
    Q_OBJECT
public:
    DocumentCard(const std::string& key, DocumentDisplayType type, bool found,
                 QWidget* parent = nullptr);

    // description: shown for a found document; one that was not found says unavailable instead.
    void setTexts(const QString& title, const QString& description, const QString& unavailable);
    QString title() const;
    QString detailText() const;

private:
    bool m_found;
    QLabel* m_title;
    QLabel* m_detail;
};

}  // namespace trainer
