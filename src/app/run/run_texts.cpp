/*
 * Formats the figures that the run screens print. Negative times are clamped to zero, and QLocale
 * is used only where the language changes the decimal mark.
 */
#include "app/run/run_texts.h"

#include <QLocale>
#include <algorithm>

#include "app/shell/utf8_text.h"
#include "domain/support/text_form.h"

namespace trainer {
namespace {

QString twoDigits(int value) {
    // Pads to a width of 2 with '0', so 7 reads "07"; larger values keep all their digits.
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString countdownText(int remainingSeconds) {
    const int seconds = std::max(remainingSeconds, 0);
    // Minutes are not capped at 60: 7627 seconds gives 127 and 7, which reads "127:07".
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

QString durationText(int seconds) {
    const int whole = std::max(seconds, 0);
    // Minutes wrap at 60 because the hours take the rest: 3725 seconds gives 1, 2 and 5, which
    // reads "1:02:05".
    return QString::number(whole / 3600) + ":" + twoDigits(whole / 60 % 60) + ":" +
           twoDigits(whole % 60);
}

QString pointsText(int points) {
    return points < 0 ? QString::number(points) : "+" + QString::number(points);
}

QString decimalText(double value, int decimals, const QString& language) {
    QLocale locale(language);
    // Without OmitGroupSeparator, 1234.5 would read "1,234.5" in English.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

QString realText(double value, const QString& language) {
    QString text = QString::fromStdString(formatReal(value));
    // formatReal's text is kept as written, and each '.' in it is replaced by the language's
    // decimal point.
    return text.replace('.', QLocale(language).decimalPoint());
}

QString quizModeKey(QuizMode mode) {
    return "enums.quizMode." + keyName(mode);
}

}  // namespace trainer
