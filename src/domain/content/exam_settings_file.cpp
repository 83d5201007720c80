/*
 * Maps a quiz id to its settings JSON file and reads or writes the three exam values there.
 * Reading gives no settings when the file is absent, and 0 for each missing key.
 */
#include "domain/content/exam_settings_file.h"

#include <string>

#include "domain/support/json_file.h"
#include "domain/support/json_reading.h"

namespace trainer {

std::filesystem::path examSettingsFile(const std::filesystem::path& quizFolder, int quizId) {
    // Quiz 7 gives "quiz_7-metadata.json" in the quiz folder.
    return quizFolder / ("quiz_" + std::to_string(quizId) + "-metadata.json");
}

std::optional<ExamSettings> readExamSettingsFile(const std::filesystem::path& quizFolder,
                                                 int quizId) {
    // None here means the file does not exist; read and parse failures throw instead.
    const std::optional<Json> json = readJsonFile(examSettingsFile(quizFolder, quizId));
    if (!json) {
        return std::nullopt;
    }
    const JsonObjectReader in(*json, "exam settings");
    // Each key falls back on its own, so a file with only "time_for_exam" gives zero questions and
    // a zero pass percentage.
    return ExamSettings{.timeForExam = in.integer("time_for_exam", 0),
                        .questionsInExam = in.integer("questions_in_exam", 0),
                        .percentageToPass = in.real("percentage_to_pass_exam", 0.0)};
}

void writeExamSettingsFile(const std::filesystem::path& quizFolder, int quizId,
                           const ExamSettings& settings) {
    // Uses the same key names that are read above, so a written file reads back to the same
    // values.
    writeJsonFile(examSettingsFile(quizFolder, quizId),
                  Json{{"time_for_exam", settings.timeForExam},
                       {"questions_in_exam", settings.questionsInExam},
                       {"percentage_to_pass_exam", settings.percentageToPass}});
}

}  // namespace trainer
