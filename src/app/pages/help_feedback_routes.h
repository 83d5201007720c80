#pragma once

// The route table's entries of the feedback form "/feedback" and the help page "/help", whose
// argument is the help topic as a text.

namespace trainer {

struct ScreenContext;

void addHelpFeedbackRoutes(ScreenContext& context);

}  // namespace trainer
