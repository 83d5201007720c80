#pragma once

// The report of one question import: a check mark or an error symbol with the outcome, the
// summary lines, and the rejected rows under their heading in the error colour (a list that
// scrolls, however many rows a file had).

#include "app/widgets/card.h"
#include "domain/content/import_result.h"

namespace trainer {

class Localisation;

class ImportReportCard : public Card {
    Q_OBJECT
public:
    ImportReportCard(const ImportResult& result, const Localisation& localisation,
                     QWidget* parent = nullptr);
};

}  // namespace trainer
