// Every JSON record reader, through the file functions of the stores: a file either reads or is
// reported unparsable, and a record that was read, written and read back equals the record, and
// writes the same bytes again.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "domain/content/quiz_list_file.h"
#include "domain/content/quiz_list_item.h"
#include "domain/content/supporting_document_detail.h"
#include "domain/support/atomic_writer.h"
#include "domain/support/clock.h"
#include "domain/support/file_reader.h"
#include "domain/support/folders.h"
#include "domain/support/json_file.h"
#include "domain/support/json_writing.h"
#include "domain/support/scratch_folder.h"
#include "domain/training/leaderboard.h"
#include "domain/training/quiz_parameters.h"
#include "domain/training/quiz_result.h"
#include "domain/training/statistic_files.h"
#include "tests/fuzz/fuzz_checks.h"
#include "tests/fuzz/property.h"

namespace trainer::fuzz {
namespace {

// The files of the check, made once per process. Both are named as statistics files, so that
// the statistics reader reads them too.
struct CheckFiles {
    CheckFiles() { createFolders(input.parent_path()); }

    ScratchFolder folder{"trainer-fuzz-json-"};
    std::filesystem::path input = StatisticFiles(folder.path() / "input", 1).questionsFile();
    std::filesystem::path written = StatisticFiles(folder.path() / "written", 1).questionsFile();
};

const CheckFiles& files() {
    static const CheckFiles files;
    return files;
}

// Reads the input file with `read`, which gives a record or throws UnparsableFile (any other
// error escapes as a fault); a record read is written, read back and written again.
template <typename Read, typename Write>
void checkRoundTrip(Read read, Write write, std::string_view what) {
    const CheckFiles& at = files();
    std::optional<decltype(read(at.input))> record;
    try {
        record = read(at.input);
    } catch (const UnparsableFile&) {
        return;
    }
    writeJsonFile(at.written, write(*record));
    const std::string text = readFileBytes(at.written);
    const auto again = read(at.written);
    require(again == *record, std::string(what) + " reads back as written", text);
    writeJsonFile(at.written, write(again));
    require(readFileBytes(at.written) == text, std::string(what) + " is written the same again");
}

// The record that a store reads with `build`.
template <typename Build>
auto storedRecord(Build build) {
    return [build](const std::filesystem::path& file) { return *readJsonFileAs(file, build); };
}

template <typename Record>
void checkRecord(std::string_view what) {
    checkRoundTrip(
        storedRecord(Record::fromJson), [](const Record& r) { return r.toJson(); }, what);
}

template <typename Record>
Json listJson(const std::vector<Record>& records) {
    return toJsonValue(records);
}

std::vector<QuizListItem> quizList(const std::filesystem::path& file) {
    return parseQuizList(readFileBytes(file), "quiz list");
}

// The statistics file as its manager reads it. A file that does not parse is moved aside, so
// this reader runs last on the input, and the moved copies are removed.
StatisticMap questionStatistics(const std::filesystem::path& file) {
    static const SettableWallClock clock(makeLocalDateTime(2026, 3, 7));
    StatisticMap map;
    const auto notRead =
        StatisticFiles(file.parent_path(), 1).readQuestionStatistics(map, {clock, "FuzzCheck"});
    if (notRead) {
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
            if (entry.path() != file) {
                std::filesystem::remove(entry.path());
            }
        }
        throw UnparsableFile(*notRead);
    }
    return map;
}

Json statisticsJson(const StatisticMap& map) {
    Json array = Json::array();
    for (const QuestionStatistic& statistic : map) {
        array.push_back(statistic.toJson());
    }
    return array;
}

}  // namespace

void checkJsonRecords(std::string_view input) {
    writeFileAtomically(files().input, input);
    checkRoundTrip(storedRecord(sessionsFromJson), listJson<QuizResult>, "sessions");
    checkRoundTrip(quizList, listJson<QuizListItem>, "quiz list");
    checkRecord<Leaderboard>("leaderboard");
    checkRecord<QuizParameters>("parameters");
    checkRecord<QuizResult>("run");
    checkRecord<QuestionResult>("answered question");
    checkRecord<QuizScore>("score");
    checkRecord<Achievement>("run award");
    checkRecord<LeaderboardEntry>("leaderboard entry");
    checkRecord<QuestionStatistic>("question statistic");
    checkRecord<QuizListItem>("quiz list entry");
    checkRecord<SupportingDocumentDetail>("supporting document");
    checkRoundTrip(questionStatistics, statisticsJson, "question statistics");
}

}  // namespace trainer::fuzz
