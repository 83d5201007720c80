#include "content/user_content_selection.h"

#include <algorithm>

#include "content/user_content.h"

namespace trainer {
namespace {

std::vector<Question> ownQuestions(const std::vector<Question>& questions) {
    std::vector<Question> own;
    std::copy_if(questions.begin(), questions.end(), std::back_inserter(own),
                 [](const Question& question) { return question.isUserCreated(); });
    return own;
}

template <typename Record>
std::vector<Record> ownRecords(const std::vector<Record>& records) {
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

}  // namespace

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
