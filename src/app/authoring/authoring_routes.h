#pragma once

// The authoring screens' entries of the route table: the quiz selection "/quiz-selection", the
// user's questions "/edit-questions", the import "/import-questions", the quiz settings
// "/edit-quiz/:id" and the question editor "/edit-question".

namespace trainer {

struct ScreenContext;

void addAuthoringRoutes(ScreenContext& context);

}  // namespace trainer
