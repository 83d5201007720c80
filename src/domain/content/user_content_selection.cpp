/*
 * Picks the user's own records out of a quiz and merges a save with what other copies have stored
 * since the load. storedUserContent and userContentOf select records by user ids or user-created
 * questions. rebaseUserContent takes the stored, loaded and wanted lists, first renumbers added
 * categories and explanations whose ids clash with stored ones, then rebuilds each list so this
 * save's changes win and records stored since the load are kept. withLeavingRecords puts stored
 * categories and explanations missing from a save back in.
 */
#include "domain/content/user_content_selection.h"

#include <algorithm>
#include <map>
#include <optional>

#include "domain/content/id_counter.h"
#include "domain/content/user_content.h"

namespace trainer {
namespace {

// Questions are chosen by isUserCreated rather than by id range, unlike categories and
// explanations.
std::vector<Question> ownQuestions(const ContentList<Question>& questions) {
    std::vector<Question> own;
    std::copy_if(questions.begin(), questions.end(), std::back_inserter(own),
                 [](const Question& question) { return question.isUserCreated(); });
    return own;
}

template <typename Record>
std::vector<Record> ownRecords(const ContentList<Record>& records) {
    std::vector<Record> own;
    std::copy_if(records.begin(), records.end(), std::back_inserter(own),
                 [](const Record& record) { return isUserContentId(record.id); });
    return own;
}

// An imported question replaces the stored one of its id; the others follow in their order.
void addImported(std::vector<Question>& stored, const std::vector<Question>& imported) {
    // Searching only the first storedCount entries matches imported questions against the stored
    // ones alone; two imports of one new id are both appended.
    const auto storedCount = static_cast<std::ptrdiff_t>(stored.size());
    for (const Question& question : imported) {
        const auto end = stored.begin() + storedCount;
        const auto same = std::find_if(stored.begin(), end,
                                       [&](const Question& own) { return own.id == question.id; });
        if (same != end) {
            *same = question;
        } else {
            stored.push_back(question);
        }
    }
}

template <typename Record>
void append(std::vector<Record>& to, const std::vector<Record>& records) {
    to.insert(to.end(), records.begin(), records.end());
}

template <typename Record>
const Record* withId(const std::vector<Record>& records, int id) {
    const auto found = std::find_if(records.begin(), records.end(),
                                    [id](const Record& record) { return record.id == id; });
    return found == records.end() ? nullptr : &*found;
}

// The records that `wanted` adds (their id is not in `loaded`) under an id that the stored files
// name already, for another record, since another copy of the quiz stored it: each takes an id
// above every id that the stored files and `wanted` name. A record the files hold as it is, as a
// save of the same copy made again finds it, keeps its id.
template <typename Record>
std::map<int, int> freshIds(const std::vector<Record>& stored, int highestStored,
                            const std::vector<Record>& loaded, const std::vector<Record>& wanted,
                            int highestWanted) {
    std::map<int, int> fresh;
    // The counter is created only at the first clash, so a save without clashes builds none.
    std::optional<IdCounter> ids;
    for (const Record& record : wanted) {
        const Record* same = withId(stored, record.id);
        // Skipped are ids the load already had, ids above the stored maximum that nothing stored
        // can clash with, and records stored identically. Example: stored holds 10003 as another
        // copy's record, loaded lacks 10003, and wanted adds a different 10003 while the stored
        // highest is 10005; it is renumbered.
        if (withId(loaded, record.id) || record.id > highestStored || (same && *same == record)) {
            continue;
        }
        if (!ids) {
            ids.emplace(std::max(highestStored, highestWanted));
        }
        fresh.emplace(record.id, ids->take());
    }
    return fresh;
}

template <typename Record>
void renumber(std::vector<Record>& records, const std::map<int, int>& fresh) {
    for (Record& record : records) {
        if (const auto found = fresh.find(record.id); found != fresh.end()) {
            record.id = found->second;
        }
    }
}

// `wanted` with the categories and explanations it adds numbered anew where another copy stored
// records of their ids since the load, and the questions it adds or changes naming them so.
QuizContentLists withFreshIds(const QuizContentLists& stored, const QuizContentLists& loaded,
                              QuizContentLists wanted) {
    const std::map<int, int> categories =
        freshIds(stored.categories,
                 highestNamed(stored.categories, stored.questions, &Question::questionCategoryId),
                 loaded.categories, wanted.categories,
                 highestNamed(wanted.categories, wanted.questions, &Question::questionCategoryId));
    const std::map<int, int> explanations =
        freshIds(stored.explanations,
                 highestNamed(stored.explanations, stored.questions, &Question::explanationId),
                 loaded.explanations, wanted.explanations,
                 highestNamed(wanted.explanations, wanted.questions, &Question::explanationId));
    if (categories.empty() && explanations.empty()) {
        return wanted;
    }
    renumber(wanted.categories, categories);
    renumber(wanted.explanations, explanations);
    // Only questions added or changed by this save are pointed at the new ids; one naming a
    // category of the loaded quiz keeps it, since the map's keys are ids the load lacked.
    for (Question& question : wanted.questions) {
        // A question as it was loaded names none of the records the save adds.
        if (const Question* before = withId(loaded.questions, question.id);
            before && *before == question) {
            continue;
        }
        if (const auto found = categories.find(question.questionCategoryId);
            found != categories.end()) {
            question.questionCategoryId = found->second;
        }
        if (const auto found = explanations.find(question.explanationId);
            found != explanations.end()) {
            question.explanationId = found->second;
        }
    }
    return wanted;
}

template <typename Record>
std::vector<Record> rebased(const std::vector<Record>& stored, const std::vector<Record>& loaded,
                            const std::vector<Record>& wanted) {
    // storedSince holds the records another copy stored after the load that this save neither
    // loaded nor holds.
    std::vector<Record> storedSince;
    for (const Record& record : stored) {
        if (!withId(loaded, record.id) && !withId(wanted, record.id)) {
            storedSince.push_back(record);
        }
    }
    std::vector<Record> result;
    const auto addStoredSince = [&] {
        result.insert(result.end(), storedSince.begin(), storedSince.end());
        storedSince.clear();
    };
    // A new record is appended after the pending storedSince records; a changed one replaces the
    // stored version; an unchanged one takes the stored version, or is dropped if another copy
    // deleted it.
    for (const Record& record : wanted) {
        const Record* before = withId(loaded, record.id);
        if (!before) {
            addStoredSince();  // older than what this save adds
            result.push_back(record);
        } else if (!(*before == record)) {
            result.push_back(record);
        } else if (const Record* now = withId(stored, record.id)) {
            result.push_back(*now);
        }
    }
    // Records stored since the load that come after the last added one go at the end.
    addStoredSince();
    return result;
}

template <typename Record>
std::vector<Record> withLeaving(const std::vector<Record>& saved,
                                const std::vector<Record>& stored) {
    // The records of the save come first; stored records whose id the save lacks follow in stored
    // order.
    std::vector<Record> result = saved;
    for (const Record& record : stored) {
        if (!withId(saved, record.id)) {
            result.push_back(record);
        }
    }
    return result;
}

}  // namespace

QuizContentLists withLeavingRecords(const QuizContentLists& saved, const QuizContentLists& stored) {
    // Questions are taken from the save as they are; only categories and explanations get stored
    // leftovers back.
    return {.categories = withLeaving(saved.categories, stored.categories),
            .explanations = withLeaving(saved.explanations, stored.explanations),
            .questions = saved.questions};
}

QuizContentLists rebaseUserContent(const QuizContentLists& stored, const QuizContentLists& loaded,
                                   const QuizContentLists& wanted) {
    // Renumbering runs first, so the rebase below compares ids that no longer clash with records
    // stored by other copies.
    const QuizContentLists numbered = withFreshIds(stored, loaded, wanted);
    return {
        .categories = rebased(stored.categories, loaded.categories, numbered.categories),
        .explanations = rebased(stored.explanations, loaded.explanations, numbered.explanations),
        .questions = rebased(stored.questions, loaded.questions, numbered.questions)};
}

QuizContentLists storedUserContent(const Quiz& quiz, const ImportResult* import) {
    QuizContentLists stored{.categories = ownRecords(quiz.categories),
                            .explanations = ownRecords(quiz.explanations),
                            .questions = ownQuestions(quiz.questions)};
    // Imported categories and explanations are appended without an id check, while imported
    // questions replace stored ones of the same id.
    if (import) {
        addImported(stored.questions, import->questions);
        append(stored.categories, import->categories);
        append(stored.explanations, import->explanations);
    }
    return stored;
}

Quiz userContentOf(const Quiz& quiz) {
    Quiz copy = quiz;
    copy.questions = ownQuestions(quiz.questions);
    copy.explanations = ownRecords(quiz.explanations);
    // The copy keeps the quiz's categories and other fields but drops questions and explanations
    // that are not the user's, and it resets the allowed types, answer limit and documents.
    copy.allowedQuestionTypes.clear();
    copy.maxNumberOfAnswers = kDefaultMaxNumberOfAnswers;
    copy.supportingDocuments = {};
    return copy;
}

}  // namespace trainer
