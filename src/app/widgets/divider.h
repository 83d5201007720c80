#pragma once

// The thin grey line that parts the sections of a card, readable in both themes.

class QFrame;

namespace trainer {

QFrame* makeDivider();

}  // namespace trainer
