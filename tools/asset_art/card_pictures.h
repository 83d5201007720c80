#pragma once

// The pictures of the supporting-document cards: one small square icon per kind of document,
// on a rounded tile, with a transparent corner area.

#include <QImage>
#include <QString>
#include <vector>

namespace trainer::art {

struct CardPicture {
    QString key;  // the document key; the picture is saved as <key>.png
    QImage (*draw)(int size);
};

// Every card picture, by the document keys of the shipped quiz.
std::vector<CardPicture> cardPictures();

}  // namespace trainer::art
