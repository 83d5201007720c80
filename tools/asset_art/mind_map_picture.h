#pragma once

// Draws a mind map's outline as an SVG picture: the root in the middle, the first half of its
// branches to the right and the others to the left, each level one column further out, each
// branch in its own colour, on a light backdrop that reads in light and dark themes.

#include <QString>

#include "app/documents/mind_map_outline.h"

namespace trainer::art {

// Throws std::runtime_error when the file cannot be written.
void writeMindMapSvg(const MindMapNode& root, const QString& path, const QString& title);

}  // namespace trainer::art
