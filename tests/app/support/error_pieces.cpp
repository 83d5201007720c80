/*
 * Parses a LoadingStack's rich-text error line back into a QTextDocument to check how each piece
 * is styled. errorPieceFormat returns the character format of the first fragment whose text holds
 * a piece. expectErrorPieces fetches three such formats and checks their weight, size and colour.
 */
#include "tests/app/support/error_pieces.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>

#include "app/widgets/loading_stack.h"

namespace trainer::testing {

QTextCharFormat errorPieceFormat(const LoadingStack& stack, const QString& piece) {
    const auto* line = stack.findChild<QLabel*>("loadError");
    // A missing or plain-text line yields a default, invalid format, which the asserts in
    // expectErrorPieces then report with the piece's text.
    if (line == nullptr || line->textFormat() != Qt::RichText) {
        return {};
    }
    QTextDocument document;
    document.setHtml(line->text());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            // A piece is found only inside one fragment, so text split across two differently
            // formatted fragments gives an invalid format.
            if (fragment.fragment().text().contains(piece)) {
                return fragment.fragment().charFormat();
            }
        }
    }
    return {};
}

void expectErrorPieces(const LoadingStack& stack, const QString& heading, const QString& message,
                       const QString& detail) {
    const QTextCharFormat headingFormat = errorPieceFormat(stack, heading);
    const QTextCharFormat messageFormat = errorPieceFormat(stack, message);
    const QTextCharFormat detailFormat = errorPieceFormat(stack, detail);
    ASSERT_TRUE(headingFormat.isValid()) << heading.toStdString();
    ASSERT_TRUE(messageFormat.isValid()) << message.toStdString();
    ASSERT_TRUE(detailFormat.isValid()) << detail.toStdString();
    EXPECT_EQ(headingFormat.fontWeight(), QFont::Bold);
    EXPECT_NE(messageFormat.fontWeight(), QFont::Bold);
    EXPECT_FALSE(messageFormat.hasProperty(QTextFormat::FontPixelSize));
    EXPECT_FALSE(messageFormat.hasProperty(QTextFormat::ForegroundBrush)) << "the error colour";
    EXPECT_EQ(detailFormat.font().pixelSize(), 12);
    EXPECT_NEAR(detailFormat.foreground().color().alphaF(), 0.7, 0.01);
}

}  // namespace trainer::testing
