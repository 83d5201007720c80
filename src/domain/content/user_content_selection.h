#pragma once

// Which part of a quiz is the user's own, and so is stored in the user's files: the questions
// whose parameters mark them as the user's, and the categories and explanations with ids from
// 10000 up.

#include "domain/content/import_result.h"
#include "domain/content/quiz.h"
#include "domain/content/quiz_metadata.h"

namespace trainer {

// The quiz's own questions, categories and explanations in its order. With an import result, an
// imported question takes the place of the stored question with its id, the other imported
// questions follow, and the imported categories and explanations follow the stored ones.
QuizContentLists storedUserContent(const Quiz& quiz, const ImportResult* import);

// The user's own records a save stores: what `wanted` changed against `loaded` (the records its
// quiz was loaded with), applied to `stored` (what the files hold now). A record the save left as
// loaded takes its stored form, or is gone when another save removed it; one the save changed or
// added is taken as it is; one it removed is left out. Records stored since the load that the
// save does not know come, in stored order, before the first record the save adds (or last).
// A category or explanation the save adds under an id that the stored files name already (for
// another record, which another copy stored since) takes an id above every id they name, and the
// questions the save adds or changes name it by that. When nothing was stored meanwhile, the
// result is `wanted` itself.
QuizContentLists rebaseUserContent(const QuizContentLists& stored, const QuizContentLists& loaded,
                                   const QuizContentLists& wanted);

// `saved` with its categories and its explanations each followed by the records of `stored` that
// it leaves out: what their files hold until the questions file no longer names those records.
QuizContentLists withLeavingRecords(const QuizContentLists& saved, const QuizContentLists& stored);

// A copy of the quiz with only its own questions and explanations, every category, no allowed
// question types, most answers 5 and no supporting documents, for editing its settings.
Quiz userContentOf(const Quiz& quiz);

}  // namespace trainer
