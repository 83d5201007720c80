/*
 * Writes percentages through the "common.percent" translation, whose {0} receives the number.
 */
#include "app/shell/percent_text.h"

#include "app/shell/localisation.h"

namespace trainer {

QString percentText(const QString& number, const Localisation& texts) {
    return texts.tr("common.percent", number);
}

QString percentText(long long whole, const Localisation& texts) {
    return percentText(QString::number(whole), texts);
}

}  // namespace trainer
