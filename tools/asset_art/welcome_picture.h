#pragma once

// The welcome page's picture: a friendly little network of nodes around a central one, with a
// tick for a passed exam, on a round backdrop that suits light and dark pages alike.

#include <QImage>

namespace trainer::art {

QImage drawWelcomePicture(int size);

}  // namespace trainer::art
