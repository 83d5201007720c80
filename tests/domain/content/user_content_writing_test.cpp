/*
 * Tests how a quiz's own content is saved to the four user files under its stem and read back.
 * Each test builds the shipped quiz through QuizManager, adds or changes questions marked
 * author:user, saves, then reads back through build, loadUserQuizContent or the raw file text,
 * while QuizListManager shows the count of user questions that the save left in the list. The
 * fixture shares one temporary folder, manager, list and fixed clock, and clears the manager's
 * cache on both ends so no test sees a quiz another built. Later suites save from two threads,
 * save two loaded copies in turn, and save over damaged files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <thread>

#include "domain/content/quiz_list_manager.h"
#include "domain/content/quiz_manager.h"
#include "domain/content/user_content_csv.h"
#include "domain/support/file_error.h"
#include "tests/support/log_capture.h"
#include "tests/support/quiz_test_files.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using ::testing::ElementsAre;
using testing::entry;
using ::testing::HasSubstr;
using testing::LogCapture;
using testing::questionIds;
using testing::QuizFiles;
using testing::TemporaryFolder;

// With no row below it, the questions file is this header alone, with no line end after it; a
// question with seven answers widens it to ANSWER7.
const std::string kStoredQuestionHeader =
    "ID,CATEGORY,QUESTIONTYPE,DIFFICULTY,QUESTION,PARAMETERS,EXPLANATION,CORRECTANSWERS,ANSWER1,"
    "ANSWER2,ANSWER3,ANSWER4,ANSWER5,SCORE,MANDATORY";

// By default the question has two answers, the first correct, and is marked author:user in its
// parameters.
Question ownQuestion(int id, const std::string& text,
                     std::vector<Answer> answers = {{1, true, "Yes", 0}, {2, false, "No", 0}}) {
    return {.id = id,
            .questionCategoryId = 1,
            .questionType = QuestionType::MULTIPLE_CHOICE,
            .text = text,
            .parameters = "author:user",
            .explanationId = 1,
            .score = 1,
            .answers = std::move(answers)};
}

class UserContentWritingTest : public ::testing::Test {
protected:
    UserContentWritingTest() {
        QuizManager::clearCacheForTesting();
        // The bundle lists two quizzes, 8 and 3, so a save of quiz 8 can be shown to leave the
        // count of quiz 3 at zero.
        testing::installShippedQuiz(
            m_folder, "bundle",
            R"([{"id": 8, "quizname": "Net Basics"}, {"id": 3, "quizname": "Other"}])");
    }
    ~UserContentWritingTest() override { QuizManager::clearCacheForTesting(); }

    // An empty suffix gives the bare stem, whose parent_path is the quizzes folder itself.
    std::filesystem::path userFile(const std::string& suffix) const {
        return m_folder.path() / "documents/data/quizzes" / (testing::kTestStem + suffix);
    }
    std::string readUser(const std::string& suffix) const {
        return m_folder.read(userFile(suffix));
    }
    // The four user files' texts, to show that a refused save left them alone.
    std::vector<std::string> userTexts() const {
        return {readUser("-questions.csv"), readUser("-categories.csv"),
                readUser("-explanations.csv"), readUser("-metadata.json")};
    }
    // Gives -1 when no listed item has that id, so a quiz missing from the list fails the
    // comparison instead of passing as zero.
    int listedUserQuestions(int quizId) const {
        for (const QuizListItem& item : m_list.loadQuizList()) {
            if (item.id == quizId) {
                return item.numberOfUserQuestions;
            }
        }
        return -1;
    }
    // The added questions follow the shipped ones in the copy, in the order given.
    LoadedQuiz builtWith(std::vector<Question> added) const {
        LoadedQuiz built = m_manager.build(entry());
        for (Question& question : added) {
            built.quiz.questions.push_back(std::move(question));
        }
        return built;
    }

    // Declared before the managers, which take its path and the clock while they are constructed
    // in order of declaration.
    TemporaryFolder m_folder;
    LogCapture m_logs;
    // The fixed time also names the aside copy of a damaged file, so the damaged-file test knows
    // that name in advance.
    std::shared_ptr<const WallClock> m_clock =
        std::make_shared<SettableWallClock>(makeLocalDateTime(2026, 3, 7, 9, 30));
    QuizManager m_manager{AssetFolder(m_folder.path() / "bundle"), m_folder.path() / "documents",
                          testing::kTestKey, m_clock};
    QuizListManager m_list{AssetFolder(m_folder.path() / "bundle"), m_folder.path() / "documents",
                           m_clock};
};

TEST_F(UserContentWritingTest, SavedQuestionsAreFoundByTheNextBuildAndCountedInTheList) {
    LoadedQuiz built = builtWith({ownQuestion(10000, "Own")});
    // Index 1 holds shipped question 2; the replacement carries author:user, so it counts as user
    // content from now on.
    built.quiz.questions.edit(1) = ownQuestion(2, "Two rewritten");

    m_manager.saveQuiz(built);

    const Quiz again = m_manager.build(entry()).quiz;
    // The stored 2 takes the place of the shipped one, so ids 1 to 3 keep their order and 10000
    // follows; the list counts two user questions, 2 and 10000.
    EXPECT_EQ(questionIds(again), (std::vector<int>{1, 2, 3, 10000}));
    EXPECT_EQ(again.questions[1], ownQuestion(2, "Two rewritten"));
    EXPECT_EQ(again.questions[3], ownQuestion(10000, "Own"));
    EXPECT_EQ(listedUserQuestions(8), 2);
    EXPECT_EQ(listedUserQuestions(3), 0);
    EXPECT_THAT(readUser("-metadata.json"), HasSubstr(R"("user_questions_count":2,)"));
}

TEST_F(UserContentWritingTest, QuizWithoutUserContentWritesHeaderRowsAndZeroCounts) {
    // A quiz with nothing of the user's still gets all three CSV files with headers only, and
    // metadata with every count at zero.
    m_manager.saveQuiz(m_manager.build(entry()));

    EXPECT_EQ(readUser("-questions.csv"), kStoredQuestionHeader);
    EXPECT_EQ(readUser("-categories.csv"), testing::kCategoryHeader);
    EXPECT_EQ(readUser("-explanations.csv"), testing::kExplanationHeader);
    EXPECT_EQ(readUser("-metadata.json"),
              R"({"id":8,"name":"Net Basics","language":"en","percentage_to_pass_exam":70.0,)"
              R"("time_for_exam":60,"questions_in_exam":40,"user_questions_count":0,)"
              R"("user_categories_count":0,"user_explanations_count":0,)"
              R"("allowed_question_types":["single_choice","multiple_choice"],)"
              R"("max_number_of_answers":5})");
    EXPECT_EQ(listedUserQuestions(8), 0);
    EXPECT_FALSE(std::filesystem::exists(userFile("-questions.csv.tmp")));
}

TEST_F(UserContentWritingTest, StoredRecordsReadBackUnchanged) {
    Question gaps = ownQuestion(10001, "Gaps", {{1, false, "One", 0}, {3, true, "Three", 0}});
    Question seven = ownQuestion(10002, "Seven answers", {});
    // Answers 3 and 6 are the correct ones, as id % 3 == 0 picks them.
    for (int id = 1; id <= 7; ++id) {
        seven.answers.push_back({id, id % 3 == 0, "Answer " + std::to_string(id), 0});
    }
    Question awkward = ownQuestion(10003, "Comma, \"quote\"\r\nnext line\nand a lone LF");
    awkward.difficulty = QuestionDifficulty::VERY_HARD;
    awkward.questionType = QuestionType::SINGLE_CHOICE;
    awkward.mandatory = true;
    awkward.parameters = "author:user;level=2";
    awkward.explanationId = 10000;
    Quiz own;
    own.id = 8;
    own.name = "Net Basics";
    own.language = "en";
    own.questions = {gaps, seven, awkward};
    own.categories = {{10000, "Mine", "imported", 3, 7, "Desc, with comma", "logo.png"}};
    own.explanations = {{10000, "Why", "Because <b>so</b>.", "RFC 1918", "net.png", true},
                        {10001, "Plain", "No picture.", "", std::nullopt, false}};

    // Saved as a quiz whose user content counts as loaded.
    m_manager.saveQuiz({own, true});

    const LoadedQuiz back = m_manager.loadUserQuizContent(entry());
    ASSERT_TRUE(back.userContentLoaded);
    EXPECT_EQ(back.quiz.questions, own.questions);
    EXPECT_EQ(back.quiz.categories, own.categories);
    EXPECT_EQ(back.quiz.explanations, own.explanations);
    const std::string questions = readUser("-questions.csv");
    // Seven answers widen the header to ANSWER7 for the whole file.
    EXPECT_THAT(questions, HasSubstr("ANSWER5,ANSWER6,ANSWER7,SCORE,MANDATORY\r\n"));
    // Answer ids choose the columns: ids 1 and 3 fill ANSWER1 and ANSWER3 and leave ANSWER2 empty,
    // CORRECTANSWERS is 3, and ANSWER4 to ANSWER7 stay empty before SCORE 1 and MANDATORY false.
    EXPECT_THAT(questions,
                HasSubstr("\r\n10001,1,MULTIPLE_CHOICE,MODERATE,Gaps,author:user,1,3,One,,Three,,,"
                          ",,1,false\r\n"));
    // The empty fourth field and the absent fifth both write as empty, yet each reads back as it
    // was saved.
    EXPECT_THAT(readUser("-explanations.csv"), HasSubstr("\r\n10001,Plain,No picture.,,,false"));
}

// Read as numbers, these texts would change: "007" would lose its zeros and "1.10" its last zero,
// so each text field is quoted and reads back as written.
TEST_F(UserContentWritingTest, TextsThatLookLikeNumbersAreQuotedAndReadBackAsWritten) {
    const std::vector<std::string> texts{"007", "1.10", "0x1F", "-3", "1e3", "2.0"};
    Quiz own;
    own.id = 8;
    own.name = "Net Basics";
    own.language = "en";
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const int id = 10000 + static_cast<int>(index);
        const std::string& text = texts[index];
        Question& question = own.questions.emplace_back(
            ownQuestion(id, text, {{1, true, text, 0}, {3, false, "x", 0}}));
        question.parameters = text;  // no marker of the shipped content
        own.categories.push_back({id, text, text, 0, 1, text, text});
        own.explanations.push_back({id, text, text, text, text, false});
    }

    m_manager.saveQuiz({own, true});

    const LoadedQuiz back = m_manager.loadUserQuizContent(entry());
    ASSERT_TRUE(back.userContentLoaded);
    EXPECT_EQ(back.quiz.questions, own.questions);
    EXPECT_EQ(back.quiz.categories, own.categories);
    EXPECT_EQ(back.quiz.explanations, own.explanations);
    // Ids, counts and a single correct answer are numbers and stay unquoted.
    EXPECT_THAT(readUser("-questions.csv"),
                HasSubstr("\r\n10000,1,MULTIPLE_CHOICE,MODERATE,\"007\",\"007\",1,1,\"007\",,x,"
                          ",,1,false"));
    // The two number columns, 0 and 1, stay bare while every text around them is quoted.
    EXPECT_THAT(readUser("-categories.csv"),
                HasSubstr("\r\n10001,\"1.10\",0,1,\"1.10\",\"1.10\",\"1.10\""));
    EXPECT_THAT(readUser("-explanations.csv"),
                HasSubstr("\r\n10002,\"0x1F\",\"0x1F\",\"0x1F\",\"0x1F\",false"));
}

// A question without parameters and one marked author:app are left out, as are a category and an
// explanation of id 9999, while those of id 10000 are kept.
TEST_F(UserContentWritingTest, OnlyTheUsersOwnRecordsAreStored) {
    LoadedQuiz built = builtWith({ownQuestion(10000, "Own")});
    Question unmarked = ownQuestion(10001, "No parameters");
    unmarked.parameters.reset();
    Question shipped = ownQuestion(10002, "Marked as shipped");
    shipped.parameters = "author:app";
    built.quiz.questions.push_back(unmarked);
    built.quiz.questions.push_back(shipped);
    built.quiz.categories.push_back({.id = 9999, .name = "Edge"});
    built.quiz.categories.push_back({.id = 10000, .name = "First own"});
    built.quiz.explanations.push_back({.id = 9999, .name = "Edge"});
    built.quiz.explanations.push_back({.id = 10000, .name = "First own"});

    m_manager.saveQuiz(built);

    const Quiz own = m_manager.loadUserQuizContent(entry()).quiz;
    EXPECT_EQ(questionIds(own), std::vector<int>{10000});
    ASSERT_EQ(own.categories.size(), 1u);
    EXPECT_EQ(own.categories[0].id, 10000);
    ASSERT_EQ(own.explanations.size(), 1u);
    EXPECT_EQ(own.explanations[0].id, 10000);
}

// Stored ids 10000 and 10005 meet imported 10005 and 10006: the imported 10005 takes the place of
// the stored one and 10006 follows, so three ids remain and the list counts three.
TEST_F(UserContentWritingTest, ImportedQuestionsReplaceStoredOnesOfTheirIdAndTheRestFollow) {
    const LoadedQuiz built = builtWith({ownQuestion(10000, "Own"), ownQuestion(10005, "Later")});
    ImportResult import;
    import.questions = {ownQuestion(10005, "Imported over"), ownQuestion(10006, "Imported new")};
    import.categories = {{.id = 10001, .name = "Imported", .type = "imported" }};
    import.explanations = {{.id = 10001, .name = "Imported", .text = "Why" }};

    m_manager.saveQuiz(built, &import);

    const Quiz own = m_manager.loadUserQuizContent(entry()).quiz;
    EXPECT_EQ(questionIds(own), (std::vector<int>{10000, 10005, 10006}));
    EXPECT_EQ(own.questions[1].text, "Imported over");
    EXPECT_EQ(own.categories.size(), 1u);
    EXPECT_EQ(own.explanations.size(), 1u);
    EXPECT_EQ(listedUserQuestions(8), 3);
}

// The first save gives the texts that each refused save must leave unchanged.
TEST_F(UserContentWritingTest, AnswersTheFileCannotHoldRefuseTheSaveBeforeAnythingIsWritten) {
    m_manager.saveQuiz(builtWith({ownQuestion(10000, "Own")}));
    const std::vector<std::string> before = userTexts();
    // An answer id below zero and one id used twice in a question have no column they could be
    // written to.
    const std::vector<std::vector<Answer>> unstorable{
        {{-1, true, "Below zero", 0}},
        {{2, true, "Twice", 0}, {2, false, "Again", 0}},
    };
    for (const std::vector<Answer>& answers : unstorable) {
        EXPECT_THROW(m_manager.saveQuiz(builtWith({ownQuestion(10001, "Bad", answers)})),
                     UnstorableQuestion);
        EXPECT_EQ(userTexts(), before);
    }
    // The refusal is logged under the quiz's stem as well as thrown.
    EXPECT_TRUE(m_logs.contains("Error saving quiz: NetBasics-en"));
}

TEST_F(UserContentWritingTest, UserContentThatFailedToLoadIsNeitherOverwrittenNorRewritten) {
    m_manager.saveQuiz(builtWith({ownQuestion(10000, "Own")}));
    // A row the categories reader cannot take, after the header.
    const std::string brokenCategories = testing::kCategoryHeader + "\r\n10000,Mine,0,,x,,y";
    m_folder.write(userFile("-categories.csv"), brokenCategories);
    const std::vector<std::string> before = userTexts();

    // The broken row makes build report the user content as not loaded.
    const LoadedQuiz built = m_manager.build(entry());
    ASSERT_FALSE(built.userContentLoaded);
    LoadedQuiz claimedLoaded = built;
    claimedLoaded.userContentLoaded = true;
    // The second copy claims a load that never happened, and the save must be refused all the
    // same; each refused save leaves the files alone.
    for (const LoadedQuiz& quiz : {built, claimedLoaded}) {
        try {
            m_manager.saveQuiz(quiz);
            ADD_FAILURE() << "the save was not refused";
        } catch (const UserContentUnavailable& error) {
            EXPECT_THAT(error.what(),
                        HasSubstr("The user's own content of the quiz \"NetBasics-en\" could not "
                                  "be read, so it was not overwritten"));
        }
        EXPECT_EQ(userTexts(), before);
    }
    // A settings update is refused too, and the list keeps the count of one from the first save.
    EXPECT_THROW(m_manager.updateQuizSettings(built.quiz), UserContentUnavailable);
    EXPECT_EQ(userTexts(), before);
    EXPECT_EQ(listedUserQuestions(8), 1);
}

TEST_F(UserContentWritingTest, SettingsAreStoredAloneWithoutCounts) {
    m_manager.saveQuiz(builtWith({ownQuestion(10000, "Own")}));
    const std::string questions = readUser("-questions.csv");
    // getUserContent keeps only the user's questions but leaves allowed question types empty.
    Quiz settings = QuizManager::getUserContent(m_manager.build(entry()).quiz);
    EXPECT_EQ(questionIds(settings), std::vector<int>{10000});
    EXPECT_EQ(settings.categories.size(), 2u);  // every category, the shipped ones too
    EXPECT_TRUE(settings.allowedQuestionTypes.empty());
    EXPECT_EQ(settings.maxNumberOfAnswers, 5);
    settings.timeForExam = 45;

    m_manager.updateQuizSettings(settings);

    // Metadata written alone has no count keys, and the questions file stays byte for byte as it
    // was.
    EXPECT_EQ(readUser("-metadata.json"),
              R"({"id":8,"name":"Net Basics","language":"en","percentage_to_pass_exam":70.0,)"
              R"("time_for_exam":45,"questions_in_exam":40,"allowed_question_types":[],)"
              R"("max_number_of_answers":5})");
    EXPECT_EQ(readUser("-questions.csv"), questions);
    EXPECT_TRUE(m_logs.contains("Saved metadata for quiz: NetBasics-en"));
}

TEST_F(UserContentWritingTest, FailedWritesAreLoggedAndPassedOn) {
    const LoadedQuiz built = m_manager.build(entry());
    // A plain file where the quizzes folder belongs makes every write under it fail.
    std::filesystem::remove_all(m_folder.path() / "documents/data/quizzes");
    m_folder.write("documents/data/quizzes", "a file where the folder belongs");

    // Both saves log their failure under the quiz's stem and pass the FileError on.
    EXPECT_THROW(m_manager.saveQuiz(built), FileError);
    EXPECT_TRUE(m_logs.contains("Error saving quiz: NetBasics-en"));
    EXPECT_THROW(m_manager.saveMetadata(built.quiz), FileError);
    EXPECT_TRUE(m_logs.contains("Error saving metadata for quiz: NetBasics-en"));
}

// Whichever save lands last, the listed count and the metadata count must match the questions
// stored; a mix of files from two overlapping saves would break that match.
TEST_F(UserContentWritingTest, SavesOfOneQuizFromTwoThreadsNeverOverlap) {
    const LoadedQuiz first = builtWith({ownQuestion(10000, "First")});
    const LoadedQuiz second = builtWith({ownQuestion(10000, "Second"), ownQuestion(10001, "Too")});
    const auto saveRepeatedly = [&](const LoadedQuiz& quiz) {
        try {
            for (int i = 0; i < 15; ++i) {
                m_manager.saveQuiz(quiz);
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    };
    // std::cref hands each thread a reference to its copy rather than a copy of its own.
    std::thread one(saveRepeatedly, std::cref(first));
    std::thread two(saveRepeatedly, std::cref(second));
    one.join();
    two.join();

    const std::vector<int> ids = questionIds(m_manager.loadUserQuizContent(entry()).quiz);
    EXPECT_EQ(listedUserQuestions(8), static_cast<int>(ids.size()));
    EXPECT_THAT(readUser("-metadata.json"),
                HasSubstr("\"user_questions_count\":" + std::to_string(ids.size())));
}

// Two entries of one quiz (the dashboard's key and the list entry's, say) each hold their own
// loaded copy; a save from one must not drop what the other stored after both were loaded.
struct TwoCopiesCase {
    std::string name;
    std::vector<Question> storedBefore;
    // Applied to the first copy, which is saved before the second copy is changed.
    std::function<void(LoadedQuiz&)> firstChange;
    std::function<void(LoadedQuiz&)> secondChange;
    std::vector<std::pair<int, std::string>> storedAfter;  // id and text, in file order
};

void PrintTo(const TwoCopiesCase& copies, std::ostream* out) {
    *out << copies.name;
}

void add(LoadedQuiz& loaded, const Question& question) {
    loaded.quiz.questions.push_back(question);
}

// Every question of that id is renamed, each through edit.
void rename(LoadedQuiz& loaded, int id, const std::string& text) {
    ContentList<Question>& questions = loaded.quiz.questions;
    for (std::size_t index = 0; index < questions.size(); ++index) {
        if (questions[index].id == id) {
            questions.edit(index).text = text;
        }
    }
}

void remove(LoadedQuiz& loaded, int id) {
    loaded.quiz.questions.eraseIf([id](const Question& question) { return question.id == id; });
}

class TwoLoadedCopiesTest : public UserContentWritingTest,
                            public ::testing::WithParamInterface<TwoCopiesCase> {};

// Both copies come from the same stored state before either saves, so the second save must merge
// with what the first stored rather than write its older copy over it; where both edit one
// question, the later text wins.
TEST_P(TwoLoadedCopiesTest, LaterSaveKeepsWhatTheEarlierOneStored) {
    const TwoCopiesCase& copies = GetParam();
    m_manager.saveQuiz(builtWith(copies.storedBefore));
    LoadedQuiz first = m_manager.build(entry());
    LoadedQuiz second = m_manager.build(entry());

    copies.firstChange(first);
    m_manager.saveQuiz(first);
    copies.secondChange(second);
    m_manager.saveQuiz(second);

    std::vector<std::pair<int, std::string>> stored;
    for (const Question& question : m_manager.loadUserQuizContent(entry()).quiz.questions) {
        stored.emplace_back(question.id, question.text);
    }
    EXPECT_EQ(stored, copies.storedAfter);
    // The listed count follows the merged file, not the questions of the second copy alone.
    EXPECT_EQ(listedUserQuestions(8), static_cast<int>(copies.storedAfter.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TwoLoadedCopiesTest,
    ::testing::Values(TwoCopiesCase{"BothAddAQuestion",
                                    {},
                                    [](LoadedQuiz& q) { add(q, ownQuestion(10000, "First")); },
                                    [](LoadedQuiz& q) { add(q, ownQuestion(10001, "Second")); },
                                    {{10000, "First"}, {10001, "Second"}}},
                      TwoCopiesCase{"EditMeetsAnAddition",
                                    {ownQuestion(10000, "Own")},
                                    [](LoadedQuiz& q) { rename(q, 10000, "Own, edited"); },
                                    [](LoadedQuiz& q) { add(q, ownQuestion(10001, "Added")); },
                                    {{10000, "Own, edited"}, {10001, "Added"}}},
                      TwoCopiesCase{"DeletionMeetsAnAddition",
                                    {ownQuestion(10000, "Deleted"), ownQuestion(10001, "Kept")},
                                    [](LoadedQuiz& q) { remove(q, 10000); },
                                    [](LoadedQuiz& q) { add(q, ownQuestion(10002, "Added")); },
                                    {{10001, "Kept"}, {10002, "Added"}}},
                      TwoCopiesCase{"BothEditTheSameQuestion",
                                    {ownQuestion(10000, "Own")},
                                    [](LoadedQuiz& q) { rename(q, 10000, "First words"); },
                                    [](LoadedQuiz& q) { rename(q, 10000, "Last words"); },
                                    {{10000, "Last words"}}}),
    [](const auto& info) { return info.param.name; });

// A stored file that holds rows its reader cannot take: when some of its rows read, the next save
// keeps it whole beside the file it writes, so the rows that did not read are not lost with it;
// when none reads, it is not read at all, and nothing writes over it.
struct DamagedFileCase {
    std::string name;
    std::string suffix;  // of the damaged file
    // Takes the stored text and returns it damaged.
    std::function<std::string(std::string)> damage;
    // False where the damage leaves no row that reads, so the file is refused whole.
    bool someRowsRead = true;
};

void PrintTo(const DamagedFileCase& damaged, std::ostream* out) {
    *out << damaged.name;
}

// The search goes on after the inserted text, so a replacement that contains the pattern is not
// replaced again; CRLF becoming LF searches on from the LF.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

class DamagedUserFileTest : public UserContentWritingTest,
                            public ::testing::WithParamInterface<DamagedFileCase> {
protected:
    // Two records of each kind, so a damage that spoils one row can leave another that still
    // reads.
    void storeOwnContent() {
        LoadedQuiz built = builtWith({ownQuestion(10000, "Own"), ownQuestion(10001, "Other")});
        built.quiz.categories.push_back({.id = 10000, .name = "Mine", .type = "own"});
        built.quiz.categories.push_back({.id = 10001, .name = "Also mine", .type = "own"});
        built.quiz.explanations.push_back({.id = 10000, .name = "Why", .text = "Because"});
        built.quiz.explanations.push_back({.id = 10001, .name = "How", .text = "Like so"});
        m_manager.saveQuiz(built);
    }
};

TEST_P(DamagedUserFileTest, NextSaveKeepsTheFileAsideOrLeavesItAlone) {
    const DamagedFileCase& damaged = GetParam();
    storeOwnContent();
    const std::string text = damaged.damage(readUser(damaged.suffix));
    m_folder.write(userFile(damaged.suffix), text);

    LoadedQuiz built = m_manager.build(entry());
    // The aside name is the file's name, then .unreadable, then the clock's fixed time down to
    // milliseconds.
    const std::filesystem::path aside =
        userFile(damaged.suffix + ".unreadable-2026-03-07T09-30-00-000");
    // When nothing reads, build names the file in its error, the save throws, and the file stays
    // as it was, with no aside copy made.
    if (!damaged.someRowsRead) {
        EXPECT_FALSE(built.userContentLoaded);
        EXPECT_NE(built.userContentError.find(userFile(damaged.suffix).filename().string()),
                  std::string::npos)
            << built.userContentError;
        built.quiz.questions.push_back(ownQuestion(10002, "New"));
        EXPECT_THROW(m_manager.saveQuiz(built), std::exception);
        EXPECT_EQ(readUser(damaged.suffix), text);
        EXPECT_FALSE(std::filesystem::exists(aside));
        return;
    }
    // Where some rows read, the save goes ahead: the damaged text is kept whole in the aside copy,
    // the move is logged, and a new file takes its place.
    ASSERT_TRUE(built.userContentLoaded) << "the file still reads, if not whole";
    built.quiz.questions.push_back(ownQuestion(10002, "New"));
    m_manager.saveQuiz(built);

    ASSERT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(m_folder.read(aside), text);
    EXPECT_TRUE(m_logs.contains("Moved unreadable file " + userFile(damaged.suffix).string()));
    EXPECT_NE(readUser(damaged.suffix), text);
}

// The cut-short row keeps the last line break and eight characters after it, for row 10001 just
// its id and category, so the rows before it still read.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedUserFileTest,
    ::testing::Values(
        DamagedFileCase{"QuestionsWithLfOnlyRows", "-questions.csv",
                        [](std::string t) { return replaced(t, "\r\n", "\n"); }, false},
        DamagedFileCase{"QuestionsWithoutARequiredColumn", "-questions.csv",
                        [](std::string t) { return replaced(t, ",SCORE,", ",POINTS,"); }, false},
        DamagedFileCase{"QuestionRowCutShort", "-questions.csv",
                        [](std::string t) { return t.substr(0, t.rfind("\r\n") + 10); }},
        DamagedFileCase{"QuestionsWithAStrayQuote", "-questions.csv",
                        [](std::string t) { return replaced(t, ",Own,", ",\"Own,"); }, false},
        DamagedFileCase{"CategoriesWithLfOnlyRows", "-categories.csv",
                        [](std::string t) { return replaced(t, "\r\n", "\n"); }, false},
        DamagedFileCase{"ExplanationsWithAStrayQuote", "-explanations.csv",
                        [](std::string t) { return replaced(t, ",Because,", ",\"Because,"); }}),
    [](const auto& info) { return info.param.name; });

// Files that read whole are replaced in place: no .unreadable name appears in the folder, and the
// stored ids grow by the new one.
TEST_F(DamagedUserFileTest, IntactFilesAreReplacedWithoutACopy) {
    storeOwnContent();
    LoadedQuiz built = m_manager.build(entry());
    built.quiz.questions.push_back(ownQuestion(10002, "New"));

    m_manager.saveQuiz(built);

    for (const auto& file : std::filesystem::directory_iterator(userFile("").parent_path())) {
        EXPECT_EQ(file.path().string().find(".unreadable"), std::string::npos) << file.path();
    }
    EXPECT_EQ(questionIds(m_manager.loadUserQuizContent(entry()).quiz),
              (std::vector<int>{10000, 10001, 10002}));
}

}  // namespace
}  // namespace trainer
