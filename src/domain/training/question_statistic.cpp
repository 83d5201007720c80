/*
 * Reads and writes the stored learning state of one question along two JSON paths. fromJson goes
 * through a JsonObjectReader that accepts any form and fills absent optional keys from a
 * default-built object. fromPlainJson instead scans the text in exactly the key order and value
 * forms that writeJson produces, and declines anything else. toJson, writeJson and fromPlainJson
 * all walk forEachField, so key names and order come from one list; toString and the hash spell
 * the thirteen fields out by hand in the same order.
 */
#include "domain/training/question_statistic.h"

#include "domain/support/hash.h"
#include "domain/support/iso_time.h"
#include "domain/support/json_writing.h"
#include "domain/support/text_form.h"

namespace trainer {
namespace {

// A field read as fromJson reads it, for the forms it takes; each declines any other.
void readPlainValue(PlainJsonScanner& in, int& field) {
    field = in.integer();
}
void readPlainValue(PlainJsonScanner& in, double& field) {
    field = in.number();
}
void readPlainValue(PlainJsonScanner& in, bool& field) {
    field = in.boolean();
}
void readPlainValue(PlainJsonScanner& in, std::string& field) {
    field = in.string();
}
void readPlainValue(PlainJsonScanner& in, LocalDateTime& field) {
    const auto time = parseIsoString(in.string());
    if (!time) {
        throw PlainJsonScanner::Declined{};
    }
    field = *time;
}
template <StoredEnum E>
void readPlainValue(PlainJsonScanner& in, E& field) {
    const auto value = enumFromStoredName<E>(in.string());
    if (!value) {
        throw PlainJsonScanner::Declined{};
    }
    field = *value;
}

}  // namespace

QuestionStatistic QuestionStatistic::fromJson(const Json& json) {
    const JsonObjectReader in(json, "QuestionStatistic");
    // Taking the defaults from a default-built object keeps the member initializers in the header
    // as the one place where the optional values are set.
    const QuestionStatistic defaults;
    // Braced initializers are evaluated left to right, so the first failing key is met in field
    // order; designated initializers must also follow declaration order.
    return {
        .questionId = in.truncatedInteger("questionId"),
        .categoryId = in.truncatedInteger("categoryId"),
        .numberOfAnswers = in.truncatedInteger("numberOfAnswers", defaults.numberOfAnswers),
        .questionLengthFactor = in.real("questionLengthFactor", defaults.questionLengthFactor),
        .answerLengthFactor = in.real("answerLengthFactor", defaults.answerLengthFactor),
        .difficulty = in.enumeration("difficulty", defaults.difficulty),
        .userDifficulty = in.real("userDifficulty", defaults.userDifficulty),
        .avgResponseTime = in.real("avgResponseTime", defaults.avgResponseTime),
        .questionAnswerHistory = in.text("questionAnswerHistory", defaults.questionAnswerHistory),
        .isFavorite = in.boolean("isFavorite", defaults.isFavorite),
        .questionStatus = in.enumeration("questionStatus", defaults.questionStatus),
        .lastTrained = in.time("lastTrained"),
        .nextTraining = in.time("nextTraining"),
    };
}

std::string QuestionStatistic::toString() const {
    return TextForm("QuestionStatistic")
        .field("questionId", questionId)
        .field("categoryId", categoryId)
        .field("numberOfAnswers", numberOfAnswers)
        .field("questionLengthFactor", questionLengthFactor)
        .field("answerLengthFactor", answerLengthFactor)
        .field("difficulty", difficulty)
        .field("userDifficulty", userDifficulty)
        .field("avgResponseTime", avgResponseTime)
        .field("questionAnswerHistory", questionAnswerHistory)
        .field("isFavorite", isFavorite)
        .field("questionStatus", questionStatus)
        .field("lastTrained", lastTrained)
        .field("nextTraining", nextTraining)
        .text();
}

Json QuestionStatistic::toJson() const {
    Json json = Json::object();
    // The generic lambda is instantiated once per field type, so each value goes through its own
    // toJsonValue overload.
    forEachField([&json](const char* key, const auto& value) { json[key] = toJsonValue(value); });
    return json;
}

void QuestionStatistic::writeJson(JsonTextWriter& out) const {
    out.beginObject();
    forEachField([&out](const char* key, const auto& value) {
        out.key(key);
        out.value(value);
    });
    out.endObject();
}

QuestionStatistic QuestionStatistic::fromPlainJson(PlainJsonScanner& in) {
    // Every field is visited below and overwritten, so these defaults hold only until their key is
    // read; on a throw the object is discarded.
    QuestionStatistic statistic;
    bool first = true;
    in.expect('{');
    // For the third field the scanner must next see ',', the string "numberOfAnswers", ':' and
    // then an integer; any other key, a reordering or a missing key throws.
    statistic.forEachField([&](std::string_view key, auto& field) {
        if (!first) {
            in.expect(',');
        }
        first = false;
        if (in.string() != key) {
            throw PlainJsonScanner::Declined{};
        }
        in.expect(':');
        // Overload resolution on the field's type picks one of the readPlainValue functions above,
        // so an enum field reads its stored name and a LocalDateTime field reads an ISO string.
        readPlainValue(in, field);
    });
    // A key after nextTraining meets this expectation instead of a closing brace, so it fails
    // here.
    in.expect('}');
    return statistic;
}

}  // namespace trainer

// Hashes the same thirteen fields that the defaulted operator== compares, so equal statistics hash
// alike.
std::size_t std::hash<trainer::QuestionStatistic>::operator()(
    const trainer::QuestionStatistic& s) const noexcept {
    return trainer::hashValues(s.questionId, s.categoryId, s.numberOfAnswers,
                               s.questionLengthFactor, s.answerLengthFactor, s.difficulty,
                               s.userDifficulty, s.avgResponseTime, s.questionAnswerHistory,
                               s.isFavorite, s.questionStatus, s.lastTrained, s.nextTraining);
}
