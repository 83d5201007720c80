#include "domain/content/user_content_selection.h"

#include <algorithm>

#include "domain/content/user_content.h"

namespace trainer {
namespace {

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

template <typename Record>
std::vector<Record> rebased(const std::vector<Record>& stored, const std::vector<Record>& loaded,
                            const std::vector<Record>& wanted) {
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
    addStoredSince();
    return result;
}

template <typename Record>
std::vector<Record> withLeaving(const std::vector<Record>& saved,
                                const std::vector<Record>& stored) {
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
    return {.categories = withLeaving(saved.categories, stored.categories),
            .explanations = withLeaving(saved.explanations, stored.explanations),
            .questions = saved.questions};
}

QuizContentLists rebaseUserContent(const QuizContentLists& stored, const QuizContentLists& loaded,
                                   const QuizContentLists& wanted) {
    return {.categories = rebased(stored.categories, loaded.categories, wanted.categories),
            .explanations = rebased(stored.explanations, loaded.explanations, wanted.explanations),
            .questions = rebased(stored.questions, loaded.questions, wanted.questions)};
}

QuizContentLists storedUserContent(const Quiz& quiz, const ImportResult* import) {
    QuizContentLists stored{.categories = ownRecords(quiz.categories),
                            .explanations = ownRecords(quiz.explanations),
                            .questions = ownQuestions(quiz.questions)};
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
    copy.allowedQuestionTypes.clear();
    copy.maxNumberOfAnswers = kDefaultMaxNumberOfAnswers;
    copy.supportingDocuments = {};
    return copy;
}

}  // namespace trainer
