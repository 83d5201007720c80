/*
 * Resolves a quiz's exam settings by trying sources in turn and logging every fallback. The user's
 * override file comes first, through readExamSettingsFile. Next is the shipped metadata asset,
 * named after the quiz's file stem, which is found in the shipped quiz list. That asset is first
 * tried as encrypted and, on any exception, read again as plain JSON. The shipped readers write
 * into an ExamSettings that starts as `current`, so keys written before a failure stay and later
 * ones keep their current values.
 */
#include "domain/training/exam_settings_reader.h"

#include <exception>
#include <stdexcept>

#include "domain/content/encrypted_asset.h"
#include "domain/content/exam_settings_file.h"
#include "domain/content/quiz_manager.h"
#include "domain/support/json_reading.h"
#include "domain/support/log.h"
#include "domain/support/paths.h"
#include "domain/support/text_form.h"

namespace trainer {
namespace {

const std::string kSource = "QuizStatisticManager";
const std::string kQuizzesAssets = "assets/data/quizzes/";

// Reads the three keys in turn into `target`, so a failure keeps the values read before it.
void readExamKeys(const Json& metadata, ExamSettings& target) {
    const JsonObjectReader in(metadata, "metadata");
    // An absent key writes 0 over the current value. Only a key that fails to read leaves itself,
    // and the keys after it, as they were.
    target.timeForExam = in.integer("time_for_exam", 0);
    target.questionsInExam = in.integer("questions_in_exam", 0);
    target.percentageToPass = in.real("percentage_to_pass_exam", 0.0);
}

std::string settingsText(const ExamSettings& settings) {
    return "time=" + std::to_string(settings.timeForExam) +
           ", questions=" + std::to_string(settings.questionsInExam) +
           ", pass=" + formatReal(settings.percentageToPass);
}

// Linear search of the shipped list by id, where the first match wins. An absent id throws, and
// readShippedSettings catches and logs the error.
QuizListItem shippedListEntry(int quizId, const AssetFolder& assets) {
    const Json list = Json::parse(assets.readText(kQuizzesAssets + "quiz_list.json"));
    requireArray(list, "quiz list");
    for (const Json& element : list) {
        QuizListItem item = QuizListItem::fromJson(element);
        if (item.id == quizId) {
            return item;
        }
    }
    throw std::runtime_error("Quiz not found in quiz list");
}

void readEncryptedMetadata(const std::string& asset, const ExamSettingsSources& sources,
                           ExamSettings& target) {
    const Json metadata =
        Json::parse(readEncryptedAsset(sources.assets, asset, sources.contentKey));
    requireObject(metadata, "metadata");
    // Only logged; the supporting documents play no part in the settings.
    const auto documents = metadata.find("supporting_documents");
    log::debug("QuizManager", "[Encrypted] Metadata supporting_documents field: " +
                                  (documents == metadata.end() ? "null" : documents->dump()));
    readExamKeys(metadata, target);
}

void readShippedMetadata(int quizId, const ExamSettingsSources& sources, ExamSettings& target) {
    const std::string id = std::to_string(quizId);
    // The list lookup sits outside the try below, so an unknown quiz never reaches the plain-text
    // attempt.
    const std::string stem = QuizManager::fileStem(shippedListEntry(quizId, sources.assets));
    const std::string asset = kQuizzesAssets + "quiz_data/" + stem + "-metadata.json";
    try {
        readEncryptedMetadata(asset, sources, target);
        log::debug(kSource, "Loaded encrypted metadata from assets for quiz " + id + ": " +
                                settingsText(target));
    } catch (const std::exception&) {
        log::debug(kSource, "Failed to load encrypted metadata, trying unencrypted version");
        // If the plain read also fails, the exception goes up to readShippedSettings.
        readExamKeys(Json::parse(sources.assets.readText(asset)), target);
        log::debug(kSource, "Loaded unencrypted metadata from assets for quiz " + id + ": " +
                                settingsText(target));
    }
}

ExamSettings readShippedSettings(int quizId, bool hasQuestions, const ExamSettingsSources& sources,
                                 ExamSettings current) {
    if (!hasQuestions) {
        log::debug(kSource, "No questions available to determine quiz name");
        return current;
    }
    try {
        // current is a by-value copy here, so values written before an exception are returned
        // while the caller's object stays unchanged.
        readShippedMetadata(quizId, sources, current);
    } catch (const std::exception& error) {
        log::debug(kSource, "Error loading metadata from assets for quiz " + std::to_string(quizId),
                   error.what());
    }
    return current;
}

}  // namespace

ExamSettings readExamSettings(int quizId, bool hasQuestions, const ExamSettingsSources& sources,
                              ExamSettings current) {
    try {
        // An empty optional means there is no override file. An exception while reading it takes
        // the same shipped fallback in the catch below.
        const std::optional<ExamSettings> settings =
            readExamSettingsFile(sources.quizzesFolder, quizId);
        if (!settings) {
            log::debug(kSource, "Metadata file not found during init: " +
                                    pathToUtf8(examSettingsFile(sources.quizzesFolder, quizId)));
            return readShippedSettings(quizId, hasQuestions, sources, current);
        }
        log::debug(kSource, "Loaded metadata for quiz " + std::to_string(quizId) + ": " +
                                settingsText(*settings));
        // An override file replaces the settings wholesale; current only matters on the shipped
        // path.
        return *settings;
    } catch (const std::exception& error) {
        log::debug(kSource,
                   std::string("Error reading metadata file during init: ") + error.what());
        return readShippedSettings(quizId, hasQuestions, sources, current);
    }
}

}  // namespace trainer
