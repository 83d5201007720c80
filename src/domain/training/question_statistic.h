#pragma once

// The stored learning state of one question.

#include <cstddef>
#include <functional>
#include <string>

#include "domain/content/quiz_enums.h"
#include "domain/support/json_text_writer.h"
#include "domain/support/json_value.h"
#include "domain/support/local_date_time.h"
#include "domain/support/plain_json_scanner.h"

namespace trainer {

// Defaults are those of a stored object that lacks the key.
struct QuestionStatistic {
    int questionId = 0;
    int categoryId = 0;
    int numberOfAnswers = 4;
    double questionLengthFactor = 1.0;  // words of the question / the quiz's average
    double answerLengthFactor = 1.0;    // words per answer / the quiz's average
    QuestionDifficulty difficulty = QuestionDifficulty::EASY;  // copied from the question
    double userDifficulty = 0.0;                               // learned difficulty
    double avgResponseTime = 0.0;                              // seconds
    std::string questionAnswerHistory{};  // "C" or "W" per answer, oldest first, at most 20
    bool isFavorite = false;
    QuestionAnswerStatus questionStatus = QuestionAnswerStatus::NEW;
    LocalDateTime lastTrained{};
    LocalDateTime nextTraining{};

    // questionId, categoryId, lastTrained and nextTraining are required; an absent or null
    // optional key takes the default. Throws JsonReadError.
    static QuestionStatistic fromJson(const Json& json);
    // The object as toJson writes it, all keys in their order, read straight from the text;
    // throws PlainJsonScanner::Declined for any other form (fromJson reads every form).
    static QuestionStatistic fromPlainJson(PlainJsonScanner& in);

    // Mastered: the last two answers were correct.
    bool isMastered() const { return questionAnswerHistory.ends_with("CC"); }

    bool operator==(const QuestionStatistic&) const = default;
    std::string toString() const;
    Json toJson() const;
    // The object of toJson, in the same bytes, straight into the writer.
    void writeJson(JsonTextWriter& out) const;

    // Each stored field with its key, in the file's key order: the one list that writing and
    // the plain reading follow.
    template <typename Visit>
    void forEachField(Visit&& visit) const {
        fieldsOf(*this, visit);
    }
    template <typename Visit>
    void forEachField(Visit&& visit) {
        fieldsOf(*this, visit);
    }

private:
    template <typename Self, typename Visit>
    static void fieldsOf(Self& s, Visit& visit) {
        visit("questionId", s.questionId);
        visit("categoryId", s.categoryId);
        visit("numberOfAnswers", s.numberOfAnswers);
        visit("questionLengthFactor", s.questionLengthFactor);
        visit("answerLengthFactor", s.answerLengthFactor);
        visit("difficulty", s.difficulty);
        visit("userDifficulty", s.userDifficulty);
        visit("avgResponseTime", s.avgResponseTime);
        visit("questionAnswerHistory", s.questionAnswerHistory);
        visit("isFavorite", s.isFavorite);
        visit("questionStatus", s.questionStatus);
        visit("lastTrained", s.lastTrained);
        visit("nextTraining", s.nextTraining);
    }
};

}  // namespace trainer

template <>
struct std::hash<trainer::QuestionStatistic> {
    std::size_t operator()(const trainer::QuestionStatistic& statistic) const noexcept;
};
