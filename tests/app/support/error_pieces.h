#pragma once

// Reads back how a page's error line shows its pieces: the character format of the first
// stretch of the line's rich text that holds a piece.

#include <QString>
#include <QTextCharFormat>

namespace trainer {
class LoadingStack;
}

namespace trainer::testing {

// An invalid format when the error line holds no such piece.
QTextCharFormat errorPieceFormat(const LoadingStack& stack, const QString& piece);

// Expects the error line in three pieces: a bold heading, the message in plain type, and the
// error itself in small type at 70 % of the error colour.
void expectErrorPieces(const LoadingStack& stack, const QString& heading, const QString& message,
                       const QString& detail);

}  // namespace trainer::testing
