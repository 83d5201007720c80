/*
 * Tests how readExamSettings fills quiz 8's exam time, question count and pass percentage. It
 * tries an override file at data/quizzes/quiz_8-metadata.json first. Otherwise it reads shipped
 * metadata under install/data/quizzes/quiz_data, trying the encrypted .enc file before the plain
 * one. The shipped file is found by looking up the quiz's name and language in quiz_list.json. The
 * fixture builds its sources from testEnvironment over a temporary folder, and LogCapture shows
 * which path the reader took.
 */
#include "domain/training/exam_settings_reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/training_builders.h"

namespace trainer {
namespace {

// Quiz 3 is listed first so that the lookup must match by id. Quiz 8's name and its "en" language
// form the file stem.
const std::string kList =
    R"([{"id": 3, "quizname": "Other"}, {"id": 8, "quizname": "Net Basics: Level 1", "language": "en"}])";

class ExamSettingsReaderTest : public ::testing::Test {
protected:
    // The quiz id is always 8. current holds the settings before reading; any value that no file
    // replaces is returned unchanged.
    ExamSettings read(bool hasQuestions = true, ExamSettings current = {}) {
        return readExamSettings(8, hasQuestions, sources, current);
    }
    void shipList() { folder.write("install/data/quizzes/quiz_list.json", kList); }
    // The quiz file stem drops the blanks and the colon of the name.
    void ship(const std::string& suffix, const std::string& content) {
        // An empty suffix writes the plain shipped file; ".enc" writes the encrypted one.
        folder.write("install/data/quizzes/quiz_data/NetBasicsLevel1-en-metadata.json" + suffix,
                     content);
    }

    testing::LogCapture log;
    testing::TemporaryFolder folder;
    // The same sources supply contentKey, which one test uses to encrypt its shipped file so the
    // reader can decrypt it.
    ExamSettingsSources sources =
        testing::testEnvironment(folder.path(), folder.path() / "install",
                                 std::make_shared<SettableWallClock>(LocalDateTime{}), nullptr)
            .examSettings;
};

// Both files are complete and differ in every value, so getting 90/60/70 shows the override wins
// over the shipped 1/1/1.
TEST_F(ExamSettingsReaderTest, OverrideFileComesFirst) {
    folder.write(
        "data/quizzes/quiz_8-metadata.json",
        R"({"time_for_exam": 90, "questions_in_exam": 60, "percentage_to_pass_exam": 70})");
    shipList();
    ship("", R"({"time_for_exam": 1, "questions_in_exam": 1, "percentage_to_pass_exam": 1})");

    EXPECT_EQ(read(), (ExamSettings{90, 60, 70.0}));
    EXPECT_TRUE(log.contains("Loaded metadata for quiz 8: time=90, questions=60, pass=70.0"));
}

// A minute count of 90.0 makes the override fail, which is logged as an error. No .enc exists, so
// the plain shipped values 45/30/62.5 are used.
TEST_F(ExamSettingsReaderTest, OverrideWithARealMinuteCountFallsBackToTheShippedMetadata) {
    folder.write("data/quizzes/quiz_8-metadata.json",
                 R"({"time_for_exam": 90.0, "questions_in_exam": 60})");
    shipList();
    ship("", R"({"time_for_exam": 45, "questions_in_exam": 30, "percentage_to_pass_exam": 62.5})");

    EXPECT_EQ(read(), (ExamSettings{45, 30, 62.5}));
    EXPECT_TRUE(log.contains("Error reading metadata file during init: "));
    EXPECT_TRUE(log.contains("Failed to load encrypted metadata, trying unencrypted version"));
}

// With no override, the not-found line is logged. The .enc file is encrypted with the sources' own
// storeId and productPrefix. Its missing questions_in_exam comes back as 0.
TEST_F(ExamSettingsReaderTest, EncryptedShippedMetadataUnderTheQuizFileStem) {
    shipList();
    const std::string plain =
        R"({"time_for_exam": 20, "percentage_to_pass_exam": 80, "supporting_documents": {}})";
    ship(".enc", EncryptionUtils::encrypt(plain, sources.contentKey.storeId,
                                          sources.contentKey.productPrefix));

    EXPECT_EQ(read(), (ExamSettings{20, 0, 80.0}));
    EXPECT_TRUE(log.contains("Metadata file not found during init: "));
    EXPECT_TRUE(log.contains("[Encrypted] Metadata supporting_documents field: {}"));
    EXPECT_TRUE(log.contains("Loaded encrypted metadata from assets for quiz 8: time=20"));
}

// Three stages keep current: with no list, with a list lacking quiz 8, and with valid metadata. In
// the last, time 40 is taken while "many" leaves questions at 6 and the absent pass stays 7.0.
TEST_F(ExamSettingsReaderTest, UnreadableShippedMetadataKeepsTheValuesBeforeIt) {
    const ExamSettings current{5, 6, 7.0};
    EXPECT_EQ(read(true, current), current) << "no quiz list";
    EXPECT_TRUE(log.contains("Error loading metadata from assets for quiz 8"));

    folder.write("install/data/quizzes/quiz_list.json", R"([{"id": 3}])");
    EXPECT_EQ(read(true, current), current);

    shipList();
    ship("", R"({"time_for_exam": 40, "questions_in_exam": "many"})");
    EXPECT_EQ(read(true, current), (ExamSettings{40, 6, 7.0}));
}

// Without questions the quiz name cannot be found, so even a present shipped file is skipped and
// default settings come back.
TEST_F(ExamSettingsReaderTest, QuizWithoutQuestionsReadsNoShippedMetadata) {
    shipList();
    ship("", R"({"time_for_exam": 45})");

    EXPECT_EQ(read(false), ExamSettings{});
    EXPECT_TRUE(log.contains("No questions available to determine quiz name"));
}

}  // namespace
}  // namespace trainer
