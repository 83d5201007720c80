/*
 * Tests how QuizManager builds a quiz from shipped files in the bundle folder and user files in
 * the documents folder, working in a temporary folder with a log capture and a settable clock. The
 * fixture writes the four files of a stem (metadata JSON plus category, explanation and question
 * CSVs), either plain or encrypted with the test key, and then calls build. Each test checks the
 * resulting quiz, the log lines, and any encrypted copies written below
 * documents/data/quizzes/encrypted. Shipped quizzes are cached per stem across managers, so the
 * fixture clears that cache around every test. Tests also check that built quizzes share the
 * cached records but stay whole when changed or when the cache is dropped.
 */
#include "domain/content/quiz_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "domain/content/shipped_quiz_cache.h"
#include "domain/support/json_reading.h"
#include "tests/support/log_capture.h"
#include "tests/support/quiz_test_files.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using testing::entry;
using testing::kCategoryHeader;
using testing::kExplanationHeader;
using testing::kQuestionHeader;
using testing::LogCapture;
using testing::questionIds;
using testing::questionRow;
using testing::QuizFiles;
using testing::shippedFiles;
using testing::shippedMetadata;
using testing::TemporaryFolder;

// The key and stem are shared with the test file helpers, so encrypted files written here decrypt
// under the manager built with the same key. The stem is the one the default entry() is read under
// (the logs name it NetBasics-en).
const ContentKeyInputs kKey = testing::kTestKey;
const std::string kStem = testing::kTestStem;

// User metadata whose settings (55.5, 25, 5, 4, single choice only) differ from the shipped ones,
// so a test can tell which source a built quiz took its settings from.
Json userMetadata(const std::string& name = "Net Basics", const std::string& language = "en") {
    return Json{{"id", 8},
                {"name", name},
                {"language", language},
                {"percentage_to_pass_exam", 55.5},
                {"time_for_exam", 25},
                {"questions_in_exam", 5},
                {"user_questions_count", 2},
                {"allowed_question_types", Json::array({"single_choice"})},
                {"max_number_of_answers", 4}};
}

// Each CSV gets one new user row with id 10000, and the question file also gets a row with id 2,
// which shares the id of a shipped question. The merge tests expect id 2 to be replaced in place
// and 10000 to be appended. Rows follow the header after CRLF.
QuizFiles userFiles(const Json& metadata = userMetadata()) {
    return {metadata.dump(), kCategoryHeader + "\r\n10000,Mine,0,5,My own,,imported",
            kExplanationHeader + "\r\n10000,Why,Because.,,,false",
            kQuestionHeader + "\r\n" + questionRow(10000, "Own", "user") + "\r\n" +
                questionRow(2, "Two rewritten", "user")};
}

class QuizManagerTest : public ::testing::Test {
protected:
    // The shipped quiz cache outlives any one manager, so it is cleared both before and after each
    // test to keep one test's cached quiz from serving the next.
    QuizManagerTest() { QuizManager::clearCacheForTesting(); }
    ~QuizManagerTest() override { QuizManager::clearCacheForTesting(); }

    // Paths relative to the temporary folder. The manager is given its bundle and documents
    // subfolders, so shipped files sit under bundle/data/quizzes/quiz_data and user files under
    // documents/data/quizzes.
    std::filesystem::path assetFile(const std::string& fileName) const {
        return "bundle/data/quizzes/quiz_data/" + fileName;
    }
    std::filesystem::path userFile(const std::string& fileName) const {
        return "documents/data/quizzes/" + fileName;
    }
    // Absolute folder where the manager is expected to store encrypted copies of plain shipped
    // files; tests check whether it exists and decrypt what is in it.
    std::filesystem::path copiesFolder() const {
        return m_folder.path() / "documents" / "data" / "quizzes" / "encrypted";
    }

    // Writes all four files of a stem into the bundle. They are written either as given or
    // encrypted with the test key under a name ending in .enc.
    void writeShipped(const QuizFiles& files, bool encrypted, const std::string& stem = kStem) {
        forEachFile(files, stem, [&](const std::string& name, const std::string& text) {
            if (encrypted) {
                m_folder.write(assetFile(name + ".enc"),
                               EncryptionUtils::encrypt(text, kKey.storeId, kKey.productPrefix));
            } else {
                m_folder.write(assetFile(name), text);
            }
        });
    }
    void writeUser(const QuizFiles& files, const std::string& stem = kStem) {
        forEachFile(files, stem, [&](const std::string& name, const std::string& text) {
            m_folder.write(userFile(name), text);
        });
    }
    // Decrypts a stored copy with the same key, so a test can compare it exactly with the plain
    // text that was shipped.
    std::string decryptCopy(const std::string& fileName) const {
        return EncryptionUtils::decrypt(m_folder.read(copiesFolder() / (fileName + ".enc")),
                                        kKey.storeId, kKey.productPrefix);
    }
    // Counts the captured records whose message contains the text. Tests use it to check how often
    // a step happened, such as one save per file (4) or one asset load over two builds (1).
    long countLogged(const std::string& text) const {
        const auto& records = m_logs.records();
        return std::count_if(records.begin(), records.end(), [&](const log::Record& record) {
            return record.message.find(text) != std::string::npos;
        });
    }

    // Calls write once per file, in the order metadata, categories, explanations, questions, with
    // the stem put before each fixed suffix.
    template <typename Write>
    static void forEachFile(const QuizFiles& files, const std::string& stem, Write write) {
        write(stem + "-metadata.json", files.metadata);
        write(stem + "-categories.csv", files.categories);
        write(stem + "-explanations.csv", files.explanations);
        write(stem + "-questions.csv", files.questions);
    }

    // The folder must be declared before the manager, whose initializer uses its path, and the
    // clock must be declared before the manager it is passed to.
    TemporaryFolder m_folder;
    LogCapture m_logs;
    std::shared_ptr<const WallClock> m_clock =
        std::make_shared<SettableWallClock>(makeLocalDateTime(2026, 3, 7, 9, 30));
    QuizManager m_manager{AssetFolder(m_folder.path() / "bundle"), m_folder.path() / "documents",
                          kKey, m_clock};
};

// Both a plain set and an encrypted set exist, and the plain question file holds only a question 1
// with the text "Plain". Getting ids 1, 2, 3 with the text "One", and no fallback log line, shows
// that the encrypted set was read and no copies were made.
TEST_F(QuizManagerTest, PrefersTheEncryptedFilesAndWritesNoCopies) {
    QuizFiles plain = shippedFiles();
    plain.questions = kQuestionHeader + "\r\n" + questionRow(1, "Plain", "app");
    writeShipped(plain, false);
    writeShipped(shippedFiles(), true);

    const LoadedQuiz built = m_manager.build(entry());
    EXPECT_EQ(questionIds(built.quiz), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(built.quiz.questions[0].text, "One");
    EXPECT_TRUE(built.userContentLoaded);
    EXPECT_FALSE(std::filesystem::exists(copiesFolder()));
    EXPECT_TRUE(m_logs.contains("Loading asset quiz: NetBasics-en"));
    EXPECT_TRUE(m_logs.contains("Successfully loaded asset quiz: NetBasics-en"));
    EXPECT_FALSE(m_logs.contains("No encrypted files found, trying unencrypted"));
}

// With only plain files, the first build writes one encrypted copy of each of the four files. The
// second half removes the copies and builds with a separate manager, expecting the shared cache to
// serve it without another asset load or new copies.
TEST_F(QuizManagerTest, PlainFilesAreCopiedEncryptedOncePerProcess) {
    const QuizFiles files = shippedFiles();
    writeShipped(files, false);

    EXPECT_EQ(questionIds(m_manager.build(entry()).quiz), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(m_logs.contains("No encrypted files found, trying unencrypted"));
    EXPECT_TRUE(m_logs.contains("Loaded metadata: " + files.metadata));
    EXPECT_TRUE(m_logs.contains("Metadata supporting_documents field: {}"));
    EXPECT_EQ(decryptCopy("NetBasics-en-metadata.json"), files.metadata);
    EXPECT_EQ(decryptCopy("NetBasics-en-categories.csv"), files.categories);
    EXPECT_EQ(decryptCopy("NetBasics-en-explanations.csv"), files.explanations);
    EXPECT_EQ(decryptCopy("NetBasics-en-questions.csv"), files.questions);
    EXPECT_EQ(countLogged("Saved encrypted "), 4);
    EXPECT_TRUE(m_logs.contains("Saved encrypted NetBasics-en-questions.csv to documents"));

    // Later builds, by any manager, take the cached quiz and write nothing.
    std::filesystem::remove_all(copiesFolder());
    // A second manager over the same folders, to show that the cache is not held per manager.
    const QuizManager other(AssetFolder(m_folder.path() / "bundle"), m_folder.path() / "documents",
                            kKey, m_clock);
    EXPECT_EQ(questionIds(other.build(entry()).quiz), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(std::filesystem::exists(copiesFolder()));
    // Only one load is logged over both builds, so the second manager never read the bundle.
    EXPECT_EQ(countLogged("Loading asset quiz: "), 1);
}

// Only the metadata exists encrypted, and it carries another name. Because the encrypted set is
// incomplete, the plain set is read whole: the name comes from the plain metadata, and all four
// copies are written from the plain files.
TEST_F(QuizManagerTest, EncryptedMetadataWithPlainCsvFilesIsReadAllPlain) {
    const QuizFiles plain = shippedFiles(shippedMetadata("Net Basics"));
    writeShipped(plain, false);
    m_folder.write(assetFile(kStem + "-metadata.json.enc"),
                   EncryptionUtils::encrypt(shippedMetadata("Sealed").dump(), kKey.storeId,
                                            kKey.productPrefix));

    const Quiz quiz = m_manager.build(entry()).quiz;
    EXPECT_EQ(quiz.name, "Net Basics");
    EXPECT_EQ(questionIds(quiz), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(m_logs.contains("No encrypted files found, trying unencrypted"));
    EXPECT_EQ(decryptCopy("NetBasics-en-metadata.json"), plain.metadata);
    EXPECT_EQ(countLogged("Saved encrypted "), 4);
}

// One encrypted file that cannot be decoded spoils the whole encrypted set, yet the build still
// gets all three questions from the plain files.
TEST_F(QuizManagerTest, UndecryptableEncryptedFileFallsBackToThePlainOnes) {
    writeShipped(shippedFiles(), false);
    writeShipped(shippedFiles(), true);
    m_folder.write(assetFile(kStem + "-questions.csv.enc"), "not Base64 at all");

    EXPECT_EQ(questionIds(m_manager.build(entry()).quiz), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(m_logs.contains("No encrypted files found, trying unencrypted"));
}

// Entries 8 and 9 map to the same stem. The second build succeeds after the bundle is deleted, so
// it can only come from the cache, and it keeps the shipped metadata's id of 8.
TEST_F(QuizManagerTest, TwoEntriesOfOneStemShareTheCachedShippedQuiz) {
    writeShipped(shippedFiles(), true);
    const Quiz first = m_manager.build(entry(8)).quiz;
    std::filesystem::remove_all(m_folder.path() / "bundle");

    const Quiz second = m_manager.build(entry(9)).quiz;
    EXPECT_EQ(second, first);
    EXPECT_EQ(second.id, 8);  // the shipped metadata's id, not the entry's
    EXPECT_EQ(countLogged("Loading asset quiz: "), 1);
}

// Compares addresses. Shipped questions at indexes 0 and 2 and the first category and explanation
// are the very objects held in the cache. Index 1, replaced by the user's question 2, is a
// separate object in each built quiz.
TEST_F(QuizManagerTest, BuiltQuizzesReferToTheCachedShippedRecordsInsteadOfCopies) {
    writeShipped(shippedFiles(), true);
    writeUser(userFiles());
    const Quiz first = m_manager.build(entry()).quiz;
    const Quiz second = m_manager.build(entry()).quiz;
    const std::shared_ptr<const Quiz> cached = shipped_quiz_cache::find(kStem);
    ASSERT_NE(cached, nullptr);

    for (const Quiz* built : {&first, &second}) {
        EXPECT_EQ(&built->questions[0], &cached->questions[0]);
        EXPECT_EQ(&built->questions[2], &cached->questions[2]);
        EXPECT_EQ(&built->categories[0], &cached->categories[0]);
        EXPECT_EQ(&built->explanations[0], &cached->explanations[0]);
    }
    EXPECT_NE(&first.questions[1], &second.questions[1]) << "the user's replacement is each one's";
}

TEST_F(QuizManagerTest, ChangingABuiltQuizLeavesTheCachedShippedQuizAsItWas) {
    writeShipped(shippedFiles(), true);
    writeUser(userFiles());
    m_manager.build(entry());
    const std::shared_ptr<const Quiz> cached = shipped_quiz_cache::find(kStem);
    // A copy of the cached quiz's value before any change, to compare with afterwards.
    const Quiz shipped = *cached;

    // Each change below goes through the quiz's own containers. None of them may reach the cached
    // quiz, and a fresh build must redo the user merge from the files.
    Quiz changed = m_manager.build(entry()).quiz;
    changed.questions.edit(0).text = "Changed shipped";
    changed.questions.edit(1).text = "Changed own";
    // Index 3 is question 10000 after the merge ([1, 2, 3, 10000]). Appending a duplicate of it
    // and then erasing question 3 changes both the order and the size.
    changed.questions.push_back(changed.questions[3]);
    changed.questions.eraseIf([](const Question& question) { return question.id == 3; });
    changed.categories.edit(0).name = "Changed";
    changed.explanations.clear();

    EXPECT_EQ(*cached, shipped);
    const Quiz rebuilt = m_manager.build(entry()).quiz;
    EXPECT_EQ(questionIds(rebuilt), (std::vector<int>{1, 2, 3, 10000}));
    EXPECT_EQ(rebuilt.questions[0].text, shipped.questions[0].text);
    EXPECT_EQ(rebuilt.questions[1].text, "Two rewritten");
    EXPECT_EQ(rebuilt.categories[0].name, shipped.categories[0].name);
    EXPECT_EQ(rebuilt.explanations.size(), 2u);
}

// After the cache is cleared, the built quiz must still equal its copy and keep its shipped text.
// The shipped records therefore stay reachable through the built quiz alone.
TEST_F(QuizManagerTest, ABuiltQuizStaysWholeWhenTheCacheIsDropped) {
    writeShipped(shippedFiles(), true);
    writeUser(userFiles());
    const Quiz built = m_manager.build(entry()).quiz;
    const Quiz copy = built;
    const std::string shippedText = built.questions[0].text;

    QuizManager::clearCacheForTesting();
    EXPECT_EQ(shipped_quiz_cache::find(kStem), nullptr);
    EXPECT_EQ(built, copy);
    EXPECT_EQ(built.questions[0].text, shippedText);
    EXPECT_EQ(questionIds(built), (std::vector<int>{1, 2, 3, 10000}));
}

// A user row with an existing id replaces the shipped row at its position (2 stays second), and
// new ids follow the shipped ones (10000 comes last). Categories grow from 2 to 3 and explanations
// from 1 to 2. The exam settings stay the shipped 60, 70, 40 and 5 even though the user metadata
// has others.
TEST_F(QuizManagerTest, UserQuestionsReplaceShippedOnesInPlaceAndTheRestFollow) {
    writeShipped(shippedFiles(), true);
    writeUser(userFiles());

    const LoadedQuiz built = m_manager.build(entry());
    const Quiz& quiz = built.quiz;
    EXPECT_TRUE(built.userContentLoaded);
    EXPECT_EQ(questionIds(quiz), (std::vector<int>{1, 2, 3, 10000}));
    EXPECT_EQ(quiz.questions[1].text, "Two rewritten");
    EXPECT_TRUE(quiz.questions[1].isUserCreated());
    ASSERT_EQ(quiz.categories.size(), 3u);
    EXPECT_EQ(quiz.categories[2].id, 10000);
    ASSERT_EQ(quiz.explanations.size(), 2u);
    EXPECT_EQ(quiz.explanations[1].id, 10000);
    // Every setting is the shipped quiz's.
    EXPECT_EQ(quiz.timeForExam, 60);
    EXPECT_EQ(quiz.percentageToPassExam, 70.0);
    EXPECT_EQ(quiz.questionsInExam, 40);
    EXPECT_EQ(quiz.maxNumberOfAnswers, 5);
}

// No shipped files exist for the stem MyQuiz-de, so the quiz comes from the user files alone. It
// takes every setting from the user metadata and the question order from the file (10000, then 2),
// and no asset load is logged.
TEST_F(QuizManagerTest, UserCreatedQuizWithoutShippedContentBuildsFromItsOwnFiles) {
    writeUser(userFiles(userMetadata("My Quiz", "de")), "MyQuiz-de");

    const LoadedQuiz built = m_manager.build(entry(12, "My Quiz", "de"));
    EXPECT_TRUE(built.userContentLoaded);
    EXPECT_EQ(built.quiz.name, "My Quiz");
    EXPECT_EQ(built.quiz.language, "de");
    EXPECT_EQ(questionIds(built.quiz), (std::vector<int>{10000, 2}));
    EXPECT_EQ(built.quiz.categories.size(), 1u);
    EXPECT_EQ(built.quiz.explanations.size(), 1u);
    EXPECT_EQ(built.quiz.percentageToPassExam, 55.5);
    EXPECT_EQ(built.quiz.timeForExam, 25);
    EXPECT_EQ(built.quiz.questionsInExam, 5);
    EXPECT_EQ(built.quiz.allowedQuestionTypes, std::vector{QuestionType::SINGLE_CHOICE});
    EXPECT_EQ(built.quiz.maxNumberOfAnswers, 4);
    EXPECT_FALSE(m_logs.contains("Loading asset quiz: "));
}

// Truncated JSON in the only metadata file. With no shipped content to fall back on, build throws
// instead of reporting the error in its result.
TEST_F(QuizManagerTest, UserCreatedQuizWhoseFilesCannotBeReadDoesNotBuild) {
    m_folder.write(userFile("MyQuiz-de-metadata.json"), "{\"id\": 12,");

    EXPECT_THROW(m_manager.build(entry(12, "My Quiz", "de")), std::exception);
    EXPECT_TRUE(m_logs.contains("Error loading user quiz: MyQuiz-de"));
    EXPECT_TRUE(m_logs.contains("Failed to build quiz"));
}

// With no files at all, build throws AssetError. Writing the files afterwards makes the next build
// succeed, which shows that the failure was not cached.
TEST_F(QuizManagerTest, QuizWithoutAnyContentFailsAndIsNotCached) {
    EXPECT_THROW(m_manager.build(entry()), AssetError);
    EXPECT_TRUE(m_logs.contains("Error loading asset quiz: NetBasics-en"));
    EXPECT_TRUE(m_logs.contains("Failed to build quiz"));

    writeShipped(shippedFiles(), true);
    EXPECT_EQ(questionIds(m_manager.build(entry()).quiz), (std::vector<int>{1, 2, 3}));
}

// An empty fourth field in a shipped category row is a parse error. The log shows the row's fields
// joined by ", ", and no copies folder appears.
TEST_F(QuizManagerTest, ShippedCategoryWithAnEmptySortIndexFailsTheBuild) {
    QuizFiles files = shippedFiles();
    files.categories = kCategoryHeader + "\r\n1,Addressing,30,,IPv4,,topic";
    writeShipped(files, false);

    EXPECT_THROW(m_manager.build(entry()), std::exception);
    EXPECT_TRUE(
        m_logs.contains("Error parsing category row: [1, Addressing, 30, , IPv4, , topic]"));
    EXPECT_TRUE(m_logs.contains("Error loading asset quiz: NetBasics-en"));
    EXPECT_FALSE(std::filesystem::exists(copiesFolder()));
}

// Four kinds of broken user content: an empty category sort index, truncated JSON, metadata
// without a language, and a string where time_for_exam must be a number. Each must leave the
// shipped quiz intact, set userContentLoaded to false, and name the failing file at the start of
// userContentError.
TEST_F(QuizManagerTest, UserContentThatFailsIsLeftOutAndReported) {
    QuizFiles emptySortIndex = userFiles();
    emptySortIndex.categories = kCategoryHeader + "\r\n10000,Mine,0,,My own,,imported";
    QuizFiles badJson = userFiles();
    badJson.metadata = "{\"id\": 8";
    Json noLanguage = userMetadata();
    noLanguage.erase("language");
    QuizFiles wrongType = userFiles();
    wrongType.metadata =
        Json{{"id", 8}, {"name", "Net Basics"}, {"language", "en"}, {"time_for_exam", "25"}}.dump();
    writeShipped(shippedFiles(), true);

    const struct {
        QuizFiles files;
        std::string failedFile;
    } cases[] = {{emptySortIndex, "NetBasics-en-categories.csv"},
                 {badJson, "NetBasics-en-metadata.json"},
                 {userFiles(noLanguage), "NetBasics-en-metadata.json"},
                 {wrongType, "NetBasics-en-metadata.json"}};
    // Every case overwrites the same four user files, so no case sees the previous one's content.
    for (const auto& [files, failedFile] : cases) {
        SCOPED_TRACE(files.metadata + " " + files.categories);
        writeUser(files);
        // A fresh capture per case, so a log line from an earlier case cannot satisfy this case's
        // check.
        const LogCapture logs;
        const LoadedQuiz built = m_manager.build(entry());
        EXPECT_FALSE(built.userContentLoaded);
        EXPECT_TRUE(built.userContentError.starts_with(
            "Could not read " + (m_folder.path() / userFile(failedFile)).string() + ": "))
            << built.userContentError;
        EXPECT_EQ(questionIds(built.quiz), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(built.quiz.categories.size(), 2u);
        EXPECT_EQ(built.quiz.explanations.size(), 1u);
        EXPECT_TRUE(logs.contains("Error loading user quiz: NetBasics-en"));

        // Reading the user content alone reports the same error and gives a quiz without
        // questions.
        const LoadedQuiz own = m_manager.loadUserQuizContent(entry());
        EXPECT_FALSE(own.userContentLoaded);
        EXPECT_EQ(own.userContentError, built.userContentError);
        EXPECT_TRUE(own.quiz.questions.empty());
    }
}

// With no user files, the result still counts as loaded. The quiz carries the entry's id, name and
// language, and maxNumberOfAnswers is 5; nothing is logged.
TEST_F(QuizManagerTest, UserContentIsReadAloneAndMissingFilesAreEmpty) {
    const LoadedQuiz nothing = m_manager.loadUserQuizContent(entry(8, "Net Basics", "en"));
    EXPECT_TRUE(nothing.userContentLoaded);
    Quiz empty;
    empty.id = 8;
    empty.name = "Net Basics";
    empty.language = "en";
    empty.maxNumberOfAnswers = 5;
    EXPECT_EQ(nothing.quiz, empty);
    EXPECT_TRUE(m_logs.records().empty());

    // Metadata with questions only: the other files count as empty.
    m_folder.write(userFile("NetBasics-en-metadata.json"), userMetadata().dump());
    m_folder.write(userFile("NetBasics-en-questions.csv"), userFiles().questions);
    const LoadedQuiz own = m_manager.loadUserQuizContent(entry());
    EXPECT_TRUE(own.userContentLoaded);
    EXPECT_EQ(questionIds(own.quiz), (std::vector<int>{10000, 2}));
    EXPECT_TRUE(own.quiz.categories.empty());
    EXPECT_EQ(own.quiz.timeForExam, 25);
}

// A plain file sits where the encrypted folder must go, so each of the four copies fails. Each
// failure is logged once, and the build still returns the quiz.
TEST_F(QuizManagerTest, CopiesThatCannotBeWrittenAreLoggedAndTheQuizStillOpens) {
    writeShipped(shippedFiles(), false);
    m_folder.write("documents/data/quizzes/encrypted", "a file where the folder belongs");

    EXPECT_EQ(questionIds(m_manager.build(entry()).quiz), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(countLogged("Error encrypting NetBasics-en-"), 4);
    EXPECT_TRUE(m_logs.contains("Error encrypting NetBasics-en-metadata.json"));
}

// This metadata lacks a language, a pass percentage and a maximum number of answers, and its type
// list holds an unknown name and a number. Of its four documents, one is valid, one is not an
// object, one has a display_type with a different capital, and one has no display_type.
TEST_F(QuizManagerTest, ShippedMetadataGivesTheSettingsAndDocuments) {
    Json metadata = Json{
        {"id", 8},
        {"name", "Net Basics"},
        {"questions_in_exam", 12},
        {"allowed_question_types", Json::array({"single_choice", "essay", 3})},
        {"supporting_documents",
         Json{{"guide", Json{{"title", "Guide"}, {"name", "guide"}, {"display_type", "webview"}}},
              {"broken", "not an object"},
              {"capital", Json{{"title", "Map"}, {"name", "map"}, {"display_type", "Webview"}}},
              {"cards", Json{{"title", "Cards"}, {"name", "cards"}}}}}};
    QuizFiles files = shippedFiles(metadata);
    files.categories = kCategoryHeader;
    writeShipped(files, true);

    const Quiz quiz = m_manager.build(entry()).quiz;
    EXPECT_EQ(quiz.language, "en");
    EXPECT_EQ(quiz.quizCategoryId, 0);
    EXPECT_FALSE(quiz.canBeExported);
    EXPECT_EQ(quiz.percentageToPassExam, 0.0);
    EXPECT_EQ(quiz.maxNumberOfAnswers, 5);
    // Without categories the metadata's count holds.
    EXPECT_EQ(quiz.questionsInExam, 12);
    // The unknown name and the number both fall back to MULTIPLE_CHOICE, so the list keeps its
    // length of three.
    EXPECT_EQ(quiz.allowedQuestionTypes,
              (std::vector{QuestionType::SINGLE_CHOICE, QuestionType::MULTIPLE_CHOICE,
                           QuestionType::MULTIPLE_CHOICE}));
    EXPECT_TRUE(m_logs.contains("Unknown question type: essay, using MULTIPLE_CHOICE as fallback"));
    EXPECT_TRUE(
        m_logs.contains("Final allowed question types: [QuestionType.SINGLE_CHOICE, "
                        "QuestionType.MULTIPLE_CHOICE, QuestionType.MULTIPLE_CHOICE]"));
    // Only guide and cards remain. Cards, which has no display_type, gets external; broken and
    // capital are logged and dropped.
    const SupportingDocumentMap expected{
        {"guide", {"Guide", "guide", DocumentDisplayType::webview, std::nullopt}},
        {"cards", {"Cards", "cards", DocumentDisplayType::external, std::nullopt}}};
    EXPECT_EQ(quiz.supportingDocuments, expected);
    EXPECT_EQ(quiz.supportingDocuments.entries().front().first, "guide");
    EXPECT_TRUE(m_logs.contains(
        "Invalid value type for supporting document key \"broken\": \"not an object\""));
    EXPECT_TRUE(m_logs.contains("Error parsing SupportingDocumentDetail for key \"capital\": "));
}

// Missing documents give an empty map and a log line, and missing allowed types give
// MULTIPLE_CHOICE alone. A string time_for_exam in shipped metadata makes the build throw
// JsonReadError, unlike the same fault in user metadata, which was only reported.
TEST_F(QuizManagerTest, MetadataWithoutDocumentsOrWithAWrongTypeFollowsItsRules) {
    Json metadata = shippedMetadata();
    metadata.erase("supporting_documents");
    metadata.erase("allowed_question_types");
    writeShipped(shippedFiles(metadata), true);
    const Quiz quiz = m_manager.build(entry()).quiz;
    EXPECT_TRUE(quiz.supportingDocuments.empty());
    EXPECT_EQ(quiz.allowedQuestionTypes, std::vector{QuestionType::MULTIPLE_CHOICE});
    EXPECT_TRUE(m_logs.contains("Supporting documents field is missing or not a map."));

    Json wrongType = shippedMetadata("Other");
    wrongType["time_for_exam"] = "60";
    // Written under its own stem, so the cached NetBasics-en quiz cannot answer this build.
    writeShipped(shippedFiles(wrongType), false, "Other-en");
    EXPECT_THROW(m_manager.build(entry(8, "Other")), JsonReadError);
}

// An absent key and an explicit null are both logged as null and fall back to MULTIPLE_CHOICE
// alone.
TEST_F(QuizManagerTest, AbsentOrNullAllowedTypesAreLoggedWithTheirFallback) {
    const std::pair<std::string, std::optional<Json>> cases[] = {{"Absent", std::nullopt},
                                                                 {"Null", Json(nullptr)}};
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name);
        const LogCapture logs;
        Json metadata = shippedMetadata(name);
        metadata.erase("allowed_question_types");
        if (value) {
            metadata["allowed_question_types"] = *value;
        }
        // Each case has its own stem, so the first case's cached quiz cannot serve the second.
        writeShipped(shippedFiles(metadata), false, name + "-en");

        const Quiz quiz = m_manager.build(entry(8, name)).quiz;

        EXPECT_EQ(quiz.allowedQuestionTypes, std::vector{QuestionType::MULTIPLE_CHOICE});
        EXPECT_TRUE(logs.contains("Metadata allowed_question_types: null"));
        EXPECT_TRUE(logs.contains("Final allowed question types: [QuestionType.MULTIPLE_CHOICE]"));
    }
}

// Only eleven characters are removed: space, dot, slash, backslash, colon, asterisk, question
// mark, double quote, the two angle brackets and the pipe. Every other byte stays, including
// multi-byte characters, a tab and a UTF-8 no-break space, and a name made only of removed
// characters becomes empty.
TEST(QuizManager, SanitizeFileNameRemovesTheElevenCharactersAlone) {
    const std::pair<std::string, std::string> cases[] = {
        {"A.B:C /D?", "ABCD"},
        {"Networking Essentials", "NetworkingEssentials"},
        {" ./\\:*?\"<>|", ""},
        {"Gr\xC3\xBC\xC3\x9F"
         "e-Quiz_1",
         "Gr\xC3\xBC\xC3\x9F"
         "e-Quiz_1"},
        {"Tab\tand\xC2\xA0no-break", "Tab\tand\xC2\xA0no-break"},
        {"..", ""},
    };
    for (const auto& [name, sanitized] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(QuizManager::sanitizeFileName(name), sanitized);
    }
    // fileStem joins the sanitized name and the language with a hyphen, so "My Quiz: Part 2" with
    // "de" gives MyQuizPart2-de.
    EXPECT_EQ(QuizManager::fileStem(entry(3, "My Quiz: Part 2", "de")), "MyQuizPart2-de");
}

}  // namespace
}  // namespace trainer
