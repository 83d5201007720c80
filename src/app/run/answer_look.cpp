/*
 * Derives an answer card's look from its question's state and maps each look to a fill and a text
 * colour taken from the theme and the run colours. The fitted font size is found by laying the
 * longest answer out with QTextLayout at falling sizes until the result stays within the line and
 * height limits.
 */
#include "app/run/answer_look.h"

#include <QTextLayout>
#include <algorithm>

#include "app/run/run_colors.h"
#include "app/shell/app_theme.h"

namespace trainer {
namespace {

constexpr qreal kLargestSize = 24.0;
constexpr qreal kSmallestSize = 12.0;
constexpr qreal kSizeStep = 0.5;
constexpr qreal kMaximumHeight = 48.0;
constexpr int kMaximumLines = 3;

// The tint laid over the card at 20 %.
QColor tinted(const QColor& card, const QColor& tint) {
    return overlay(card, tint, 0.2);
}

struct TextBlock {
    int lines = 0;
    qreal height = 0;
};

// Breaks the text into lines of the given width, at word boundaries or inside a word too long for
// a line, stacking each line under the last and summing their heights.
TextBlock layOut(const QString& text, const QFont& font, qreal width) {
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    TextBlock block;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, block.height});
        block.height += line.height();
        ++block.lines;
    }
    layout.endLayout();
    return block;
}

// Measured at the normal weight whatever the card's selection, and converted to points the way the
// card's text style is.
QFont answerFont(const QFont& base, qreal size) {
    QFont font = base;
    font.setPointSizeF(answerPointSize(size));
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace

AnswerLook answerLook(const Answer& answer, bool submitted, bool reveal, bool selected) {
    if (reveal) {
        // With reveal, a correct answer turns green whether or not it was selected; a wrong one
        // turns red only if selected, else stays plain.
        if (answer.isCorrect) {
            return AnswerLook::revealedCorrect;
        }
        return selected ? AnswerLook::revealedWrong : AnswerLook::plain;
    }
    if (!selected) {
        return AnswerLook::plain;
    }
    // Without reveal only the selection matters, and submitting changes only the text colour, not
    // the blue tint.
    return submitted ? AnswerLook::submittedSelected : AnswerLook::selected;
}

QColor answerCardColor(AnswerLook look, const ThemeData& theme) {
    const QColor card = theme.colors.surface;
    switch (look) {
        case AnswerLook::selected:
        case AnswerLook::submittedSelected:
            return tinted(card, runColors::blue);
        case AnswerLook::revealedCorrect:
            return tinted(card, runColors::green);
        case AnswerLook::revealedWrong:
            return tinted(card, runColors::red);
        case AnswerLook::plain:
            break;
    }
    return card;
}

QColor answerTextColor(AnswerLook look, const ThemeData& theme) {
    switch (look) {
        case AnswerLook::selected:
            return theme.colors.primary;
        case AnswerLook::revealedCorrect:
            return runColors::green;
        case AnswerLook::revealedWrong:
            return runColors::red;
        case AnswerLook::plain:
        case AnswerLook::submittedSelected:
            break;
    }
    return theme.colors.onSurface;
}

qreal answerPointSize(qreal size) {
    // 96 pixels make 72 points: 24 px gives 18 pt, 12.5 px gives 9.375 pt.
    return size * 72.0 / 96.0;
}

QString longestAnswerText(const Question& question) {
    QString longest;
    // With no answers the result is an empty string.
    for (const Answer& answer : question.answers) {
        const QString text = QString::fromStdString(answer.text);
        if (text.size() >= longest.size()) {
            longest = text;
        }
    }
    return longest;
}

qreal fittedAnswerFontSize(const QString& text, qreal availableWidth, const QFont& base) {
    qreal size = kLargestSize;
    // Tries 24, 23.5 and so on down to 12, twenty-five sizes; when even 12 fails, the loop has
    // already stepped to 11.5, and that is returned.
    for (; size >= kSmallestSize; size -= kSizeStep) {
        const TextBlock block = layOut(text, answerFont(base, size), availableWidth);
        if (block.lines <= kMaximumLines && block.height <= kMaximumHeight) {
            return size;
        }
    }
    return size;
}

}  // namespace trainer
