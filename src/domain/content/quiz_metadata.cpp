/*
 * Builds Quiz values from a metadata JSON object plus parsed categories, explanations and
 * questions, reading keys through JsonObjectReader with defaults for the optional ones. The
 * shipped build logs as it goes, takes the exam size from the categories when there are any, and
 * parses supporting documents while skipping faulty entries. The user build reads fewer keys and
 * logs nothing. Allowed question types fall back to MULTIPLE_CHOICE both for a missing list and
 * for each unknown name.
 */
#include "domain/content/quiz_metadata.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "domain/content/quiz_content_log.h"
#include "domain/support/ascii_text.h"
#include "domain/support/json_reading.h"
#include "domain/support/text_form.h"

namespace trainer {
namespace {

constexpr std::string_view kAllowedTypesKey = "allowed_question_types";
constexpr std::string_view kDocumentsKey = "supporting_documents";

std::string jsonText(const Json* value) {
    return value ? value->dump() : "null";
}

// A string element gives its content and anything else its JSON text: the number 3 becomes "3",
// which names no type.
std::string elementText(const Json& element) {
    return element.is_string() ? element.get<std::string>() : element.dump();
}

// Each element by its text form, compared with the type names ignoring case; one that names no
// type becomes MULTIPLE_CHOICE.
std::vector<QuestionType> listedTypes(const Json& list, bool logLines) {
    std::vector<QuestionType> types;
    for (const Json& element : list) {
        const std::string text = elementText(element);
        if (logLines) {
            logQuizContent("Processing question type: " + toLowerAscii(text));
        }
        // Upper-cased before the lookup, so "multiple_choice" matches MULTIPLE_CHOICE.
        const auto type = enumFromStoredName<QuestionType>(toUpperAscii(text));
        if (!type && logLines) {
            logQuizContent("Unknown question type: " + text +
                           ", using MULTIPLE_CHOICE as fallback");
        }
        types.push_back(type.value_or(QuestionType::MULTIPLE_CHOICE));
    }
    return types;
}

// Absent or null: [MULTIPLE_CHOICE].
std::vector<QuestionType> allowedTypes(const JsonObjectReader& metadata, bool logLines) {
    const Json* value = metadata.optional(kAllowedTypesKey);
    if (logLines) {
        logQuizContent("Metadata allowed_question_types: " + jsonText(value));
    }
    if (value) {
        // A present value that is not an array is refused here; an empty array gives an empty
        // list, not the default.
        requireArray(*value, metadata.describe(kAllowedTypesKey));
    }
    std::vector<QuestionType> types =
        value ? listedTypes(*value, logLines) : std::vector{QuestionType::MULTIPLE_CHOICE};
    if (logLines) {
        logQuizContent("Final allowed question types: " + valueText(types));
    }
    return types;
}

SupportingDocumentMap supportingDocuments(const JsonObjectReader& metadata) {
    const Json* documents = metadata.optional(kDocumentsKey);
    // A missing or non-object field yields no documents and no error.
    if (!documents || !documents->is_object()) {
        logQuizContent("Supporting documents field is missing or not a map.");
        return {};
    }
    SupportingDocumentMap result;
    for (const auto& [key, value] : documents->items()) {
        const std::string quotedKey = "\"" + key + "\": ";
        // Each document is kept or skipped on its own: a non-object value, or one that fromJson
        // rejects, is logged and left out while the rest stay.
        if (!value.is_object()) {
            logQuizContent("Invalid value type for supporting document key " + quotedKey +
                           value.dump());
            continue;
        }
        try {
            result.set(key, SupportingDocumentDetail::fromJson(value));
        } catch (const std::exception& error) {
            logQuizContent(
                "Error parsing SupportingDocumentDetail for key " + quotedKey + value.dump(),
                error.what());
        }
    }
    return result;
}

int questionsInCategories(const std::vector<QuestionCategory>& categories) {
    // Summed in long long and clamped to int: categories of 10 and 15 give 25, and a sum past
    // INT_MAX gives INT_MAX.
    const long long sum = std::accumulate(categories.begin(), categories.end(), 0LL,
                                          [](long long total, const QuestionCategory& category) {
                                              return total + category.numberOfQuestionsInExam;
                                          });
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

}  // namespace

Quiz buildShippedQuiz(std::string_view stem, const Json& metadata, QuizContentLists content) {
    logQuizContent("Successfully loaded asset quiz: " + std::string(stem));
    const JsonObjectReader reader(metadata, "Quiz metadata");
    const int listedInExam = reader.integer("questions_in_exam", 0);
    Quiz quiz;
    // With any category present, questions_in_exam is ignored; it counts only when there are no
    // categories.
    quiz.questionsInExam =
        content.categories.empty() ? listedInExam : questionsInCategories(content.categories);
    quiz.allowedQuestionTypes = allowedTypes(reader, true);
    quiz.id = reader.integer("id");
    quiz.name = reader.text("name");
    quiz.quizCategoryId = reader.integer("quiz_category_id", 0);
    // A missing language defaults to "en" here, while the user build requires the key.
    quiz.language = reader.text("language", "en");
    quiz.canBeExported = reader.boolean("can_be_exported", false);
    quiz.percentageToPassExam = reader.real("percentage_to_pass_exam", 0.0);
    quiz.timeForExam = reader.integer("time_for_exam", 0);
    quiz.enumeratorId = reader.integer("enumerator_id", 0);
    quiz.maxNumberOfAnswers = reader.integer("max_number_of_answers", kDefaultMaxNumberOfAnswers);
    quiz.supportingDocuments = supportingDocuments(reader);
    quiz.categories = std::move(content.categories);
    quiz.explanations = std::move(content.explanations);
    quiz.questions = std::move(content.questions);
    return quiz;
}

Quiz buildUserQuiz(const Json& metadata, QuizContentLists content) {
    const JsonObjectReader reader(metadata, "User quiz metadata");
    Quiz quiz;
    quiz.id = reader.integer("id");
    quiz.name = reader.text("name");
    quiz.language = reader.text("language");
    quiz.percentageToPassExam = reader.real("percentage_to_pass_exam", 0.0);
    quiz.timeForExam = reader.integer("time_for_exam", 0);
    quiz.questionsInExam = reader.integer("questions_in_exam", 0);
    // With false, the user build writes no log lines while reading the types.
    quiz.allowedQuestionTypes = allowedTypes(reader, false);
    quiz.maxNumberOfAnswers = reader.integer("max_number_of_answers", kDefaultMaxNumberOfAnswers);
    quiz.categories = std::move(content.categories);
    quiz.explanations = std::move(content.explanations);
    quiz.questions = std::move(content.questions);
    return quiz;
}

// allowedQuestionTypes stays empty here, unlike a user metadata file without the key, which gives
// MULTIPLE_CHOICE.
Quiz emptyUserQuiz(const QuizListItem& entry) {
    Quiz quiz;
    quiz.id = entry.id;
    quiz.name = entry.quizname;
    quiz.language = entry.language;
    quiz.maxNumberOfAnswers = kDefaultMaxNumberOfAnswers;
    return quiz;
}

}  // namespace trainer
