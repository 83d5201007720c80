// Saves killed at random moments, as a crash or a power loss stops them. A child process saves in
// a loop and reports every save that returned; the parent kills it after a random pause and then
// checks what the next start would find: no stored file torn, no reported save lost, nothing
// moved aside, and the program's own loading at work.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "domain/achievements/achievement_manager.h"
#include "domain/authoring/explanation_edit.h"
#include "domain/authoring/new_question_id.h"
#include "domain/authoring/question_import_service.h"
#include "domain/content/quiz_list_manager.h"
#include "domain/content/quiz_manager.h"
#include "domain/content/user_quiz_reader.h"
#include "domain/support/json_reading.h"
#include "domain/support/log.h"
#include "domain/training/leaderboard.h"
#include "domain/training/leaderboard_manager.h"
#include "domain/training/quiz_statistic_manager.h"
#include "domain/training/session_manager.h"
#include "tests/support/quiz_test_files.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/training_builders.h"

namespace trainer {
namespace {

using testing::entry;
using testing::TemporaryFolder;

// At least 50 kills per path. The pause between a child's set-up and its kill is drawn from up
// to a longest pause that doubles whenever a child was killed before its first save returned,
// so that slow disks still see kills in the middle of saves. Kills go on past the 50 until the
// children have reported saves enough: a busy machine gets more kills, not a test that failed
// for its speed.
constexpr int kKills = 50;
constexpr std::size_t kReportedSaves = kKills / 2;
constexpr int kKillLimit = 10 * kKills;
constexpr std::chrono::microseconds kFirstLongestPause{20000};
constexpr std::chrono::microseconds kLongestPauseLimit{2000000};

// More rounds than a child gets through before it is killed.
constexpr int kRoundsPerChild = 10000;

const LocalDateTime kFirstRound = makeLocalDateTime(2026, 3, 7, 9, 0);

LocalDateTime timeOfRound(int round) {
    return kFirstRound + std::chrono::minutes(round);
}

// The shipped test quiz "Net Basics" (id 8) and a documents folder, shared by parent and child.
class Surroundings {
public:
    Surroundings() {
        QuizManager::clearCacheForTesting();
        testing::installShippedQuiz(m_folder, "bundle", R"([{"id": 8, "quizname": "Net Basics"}])");
    }
    ~Surroundings() { QuizManager::clearCacheForTesting(); }
    Surroundings(const Surroundings&) = delete;
    Surroundings& operator=(const Surroundings&) = delete;

    AssetFolder assets() const { return AssetFolder(m_folder.path() / "bundle"); }
    std::filesystem::path documents() const { return m_folder.path() / "documents"; }
    std::filesystem::path data() const { return documents() / "data"; }
    std::filesystem::path results() const { return data() / "results"; }
    std::shared_ptr<SettableWallClock> clock(int round) const {
        return std::make_shared<SettableWallClock>(timeOfRound(round));
    }
    QuizManager quizManager() const {
        return QuizManager(assets(), documents(), testing::kTestKey, clock(0));
    }
    QuizListManager quizList() const { return QuizListManager(assets(), documents(), clock(0)); }
    StatisticsEnvironment statisticsEnvironment(std::shared_ptr<const WallClock> clock) const {
        return testing::testEnvironment(documents(), m_folder.path() / "bundle", std::move(clock),
                                        std::make_shared<SeededRandomSource>(5));
    }

private:
    TemporaryFolder m_folder;
};

using Report = std::function<void(const std::string&)>;
// What a child reports once it is set up and about to save.
const std::string kReady = "ready";
// What the parent has been told: every line, and the rounds reported as saved.
struct Reports {
    std::vector<std::string> lines;
    std::vector<int> rounds;
    // The round of each child's last line: the save after it may have landed unreported.
    std::set<int> lastOfChild;
};

// One kind of save: the child's endless loop from a first round on, and what the parent checks
// of the reports after a kill.
struct SavePath {
    const char* name;
    void (*loop)(const Surroundings&, int firstRound, const Report&);
    void (*check)(const Surroundings&, const Reports&);
};

std::ostream& operator<<(std::ostream& out, const SavePath& path) {
    return out << path.name;
}

void reportRound(const Report& report, int round, const std::string& what = "saved") {
    report(what + " " + std::to_string(round));
}

// --- statistics after a run -------------------------------------------------------------------

std::vector<Question> shippedQuestions(const Surroundings& surroundings) {
    return surroundings.quizManager().build(entry()).quiz.questions.toVector();
}

void saveStatistics(const Surroundings& surroundings, int firstRound, const Report& report) {
    const auto clock = surroundings.clock(firstRound);
    QuizStatisticManager manager(shippedQuestions(surroundings), 8,
                                 surroundings.statisticsEnvironment(clock));
    manager.initializeStatistics();
    report(kReady);
    for (int round = firstRound;; ++round) {
        clock->set(timeOfRound(round));
        manager.processQuizResults(testing::runOf(
            timeOfRound(round), {testing::answer(1, true, 3), testing::answer(2, round % 2 == 0, 4),
                                 testing::answer(3, false, 5)}));
        reportRound(report, round);
    }
}

void checkStatistics(const Surroundings& surroundings, const Reports& reports) {
    QuizStatisticManager manager(shippedQuestions(surroundings), 8,
                                 surroundings.statisticsEnvironment(surroundings.clock(0)));
    manager.initializeStatistics();
    if (reports.rounds.empty()) {
        return;
    }
    for (const int id : {1, 2, 3}) {
        ASSERT_NE(manager.statistics().find(id), nullptr) << id;
        EXPECT_GE(manager.statistics().find(id)->lastTrained, timeOfRound(reports.rounds.back()))
            << "question " << id;
    }
}

// --- a completed run ----------------------------------------------------------------------------

void saveRuns(const Surroundings& surroundings, int firstRound, const Report& report) {
    const std::vector<Question> questions = shippedQuestions(surroundings);
    report(kReady);
    for (int round = firstRound;; ++round) {
        const SettableWallClock clock(timeOfRound(round));
        SettableMonotonicClock monotonic;
        SessionManager session(QuizMode::TRAINING, 8, surroundings.results(), clock, monotonic,
                               {.questions = questions});
        session.startQuestionTimer();
        monotonic.advance(std::chrono::seconds(3 + round % 5));
        session.recordAnswer(questions[0], {1});
        session.completeSession(nullptr, 0, 70.0);
        reportRound(report, round);
    }
}

void checkRuns(const Surroundings& surroundings, const Reports& reports) {
    const SettableWallClock clock(kFirstRound);
    const SettableMonotonicClock monotonic;
    const std::vector<QuizResult> sessions =
        SessionManager(QuizMode::TRAINING, 8, surroundings.results(), clock, monotonic)
            .loadSessions();
    std::set<LocalDateTime> stored;
    for (const QuizResult& session : sessions) {
        stored.insert(session.date);
    }
    for (const int round : reports.rounds) {
        EXPECT_TRUE(stored.contains(timeOfRound(round))) << "the run of round " << round;
    }
}

// --- an own question ---------------------------------------------------------------------------

void saveOwnQuestions(const Surroundings& surroundings, int firstRound, const Report& report) {
    const QuizManager manager = surroundings.quizManager();
    report(kReady);
    for (int round = firstRound;; ++round) {
        LoadedQuiz loaded = manager.build(entry());
        const std::string number = std::to_string(round);
        Question question{.id = newQuestionId(loaded.quiz, 0),
                          .questionCategoryId = 1,
                          .questionType = QuestionType::SINGLE_CHOICE,
                          .text = "Own " + number,
                          .parameters = "author:user",
                          .score = 1,
                          .answers = {{1, true, "Yes", 0}, {2, false, "No", 0}}};
        const ExplanationEdit edit =
            editExplanation(loaded.quiz, question.id, 0, "", "Because " + number);
        question.explanationId = edit.explanationId;
        loaded.quiz.explanations.push_back(*edit.explanation);
        loaded.quiz.questions.push_back(std::move(question));
        manager.saveQuiz(loaded);
        reportRound(report, round);
    }
}

template <typename Record>
const Record* withId(const ContentList<Record>& records, int id) {
    const auto found = std::find_if(records.begin(), records.end(),
                                    [id](const Record& record) { return record.id == id; });
    return found == records.end() ? nullptr : &*found;
}

// The user's questions by the round in their text ("Own 12", "Frage 12?"), each checked to name
// the explanation (and with `categoryPrefix`, the category) of that same round.
std::set<int> roundsOfOwnQuestions(const Quiz& quiz, const std::string& questionPrefix,
                                   const std::string& explanationPrefix,
                                   const std::string& categoryPrefix = {}) {
    std::set<int> rounds;
    for (const Question& question : quiz.questions) {
        if (!question.isUserCreated()) {
            continue;
        }
        const std::string round = question.text.substr(
            questionPrefix.size(), question.text.find_first_of("?") - questionPrefix.size());
        rounds.insert(std::stoi(round));
        const Explanation* explanation = withId(quiz.explanations, question.explanationId);
        EXPECT_TRUE(explanation && explanation->text == explanationPrefix + round)
            << question.text << " names another explanation";
        if (!categoryPrefix.empty()) {
            const QuestionCategory* category = withId(quiz.categories, question.questionCategoryId);
            EXPECT_TRUE(category && category->name == categoryPrefix + round)
                << question.text << " names another category";
        }
    }
    return rounds;
}

void expectEveryReportedRound(const std::set<int>& stored, const Reports& reports) {
    for (const int round : reports.rounds) {
        EXPECT_TRUE(stored.contains(round)) << "the question of round " << round;
    }
}

void checkOwnQuestions(const Surroundings& surroundings, const Reports& reports) {
    const Quiz quiz = surroundings.quizManager().build(entry()).quiz;
    expectEveryReportedRound(roundsOfOwnQuestions(quiz, "Own ", "Because "), reports);
}

// --- an import ---------------------------------------------------------------------------------

void saveImports(const Surroundings& surroundings, int firstRound, const Report& report) {
    const QuizManager manager = surroundings.quizManager();
    report(kReady);
    for (int round = firstRound;; ++round) {
        const LoadedQuiz loaded = manager.build(entry());
        const std::string number = std::to_string(round);
        const ImportResult result = QuestionImportService::importQuestions(
            {"kill-simple.csv",
             "CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2,EXPLANATION\r\n"
             "Kategorie " +
                 number + ",single choice,Frage " + number + "?,1,Ja,Nein,Erklärung " + number +
                 "\r\n"},
            QuizImportFormat::simple, loaded.quiz);
        manager.saveQuiz(loaded, &result);
        reportRound(report, round);
    }
}

void checkImports(const Surroundings& surroundings, const Reports& reports) {
    const Quiz quiz = surroundings.quizManager().build(entry()).quiz;
    expectEveryReportedRound(roundsOfOwnQuestions(quiz, "Frage ", "Erklärung ", "Kategorie "),
                             reports);
}

// --- creating and deleting a quiz --------------------------------------------------------------

void createAndDeleteQuizzes(const Surroundings& surroundings, int firstRound,
                            const Report& report) {
    const QuizListManager list = surroundings.quizList();
    report(kReady);
    for (int round = firstRound;; ++round) {
        const QuizListItem created = list.createNewQuiz("Kill " + std::to_string(round));
        reportRound(report, round, "created");
        list.deleteQuiz(created.id);
        reportRound(report, round, "deleted");
    }
}

void checkQuizzes(const Surroundings& surroundings, const Reports& reports) {
    std::map<std::string, bool> listed;  // the reported quizzes, whether listed
    for (const std::string& line : reports.lines) {
        std::istringstream words(line);
        std::string what;
        int round = 0;
        words >> what >> round;
        if (what == "deleted" || !reports.lastOfChild.contains(round)) {
            listed["Kill " + std::to_string(round)] = what == "created";
        }
    }
    std::set<std::string> names;
    for (const QuizListItem& item : surroundings.quizList().loadQuizList()) {
        names.insert(item.quizname);
    }
    for (const auto& [name, expected] : listed) {
        EXPECT_EQ(names.contains(name), expected) << name;
    }
}

// --- the child and the checks every path shares ----------------------------------------------

void writeLine(int descriptor, const std::string& line) {
    const std::string text = line + "\n";
    // One write of a short line to a pipe is never split.
    if (::write(descriptor, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        _exit(2);
    }
}

std::string readAll(int descriptor) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(descriptor, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

// Runs the path's loop in a child from the round on, kills it after the pause, and returns the
// lines it reported.
std::vector<std::string> killedChild(const SavePath& path, const Surroundings& surroundings,
                                     int firstRound, std::chrono::microseconds pause) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        log::setSink([](const log::Record&) {});
        try {
            path.loop(surroundings, firstRound,
                      [end = pipeEnds[1]](const std::string& line) { writeLine(end, line); });
        } catch (const std::exception& error) {
            writeLine(pipeEnds[1], std::string("error ") + error.what());
        }
        _exit(1);
    }
    ::close(pipeEnds[1]);
    // Waits for the child's first line: its set-up done, or its error.
    std::string first;
    for (char c = 0; ::read(pipeEnds[0], &c, 1) == 1 && c != '\n';) {
        first += c;
    }
    std::this_thread::sleep_for(pause);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::istringstream text((first == kReady ? "" : first + "\n") + readAll(pipeEnds[0]));
    ::close(pipeEnds[0]);
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Every stored file is whole: the JSON files parse and the user's content files read without a
// row lost. Temporary files that a killed save left are no stored files.
void expectNoFileTorn(const Surroundings& surroundings) {
    if (!std::filesystem::exists(surroundings.data())) {
        return;
    }
    for (const auto& file : std::filesystem::recursive_directory_iterator(surroundings.data())) {
        const std::string name = file.path().filename().string();
        if (!file.is_regular_file() || name.find(".tmp-") != std::string::npos) {
            continue;
        }
        EXPECT_EQ(name.find(".unreadable"), std::string::npos) << name << " was moved aside";
        if (file.path().extension() == ".json") {
            std::ifstream in(file.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), {});
            EXPECT_TRUE(Json::accept(text)) << name << " is torn: " << text.substr(0, 200);
        }
    }
    for (const QuizListItem& item : surroundings.quizList().loadQuizList()) {
        const auto stored =
            readUserQuiz(surroundings.data() / "quizzes", QuizManager::fileStem(item));
        EXPECT_TRUE(!stored || stored->incompleteFiles.empty()) << item.quizname;
    }
}

// What a start reads, read as the program reads it: none of it may fail.
void expectTheProgramLoads(const Surroundings& surroundings) {
    const QuizManager manager = surroundings.quizManager();
    for (const QuizListItem& item : surroundings.quizList().loadQuizList()) {
        EXPECT_TRUE(manager.build(item).userContentLoaded) << item.quizname;
    }
    const auto clock = surroundings.clock(0);
    QuizStatisticManager statistics(manager.build(entry()).quiz.questions, 8,
                                    surroundings.statisticsEnvironment(clock));
    statistics.initializeStatistics();
    const SettableMonotonicClock monotonic;
    SessionManager(QuizMode::TRAINING, 8, surroundings.results(), *clock, monotonic).loadSessions();
    const LeaderboardManager leaderboards(8, surroundings.results(), *clock);
    for (const std::string_view period : kLeaderboardPeriods) {
        leaderboards.getLeaderboard(period);
    }
    AchievementManager(8, surroundings.results(), *clock).getUnlockedAchievements();
}

class KilledSavesTest : public ::testing::TestWithParam<SavePath> {};

TEST_P(KilledSavesTest, LeaveEveryFileWholeAndEveryReportedSaveStored) {
    const SavePath& path = GetParam();
    const Surroundings surroundings;
    std::mt19937 random(20260307);
    std::chrono::microseconds longestPause = kFirstLongestPause;
    Reports reports;
    for (int kill = 0;
         kill < kKills || (reports.rounds.size() < kReportedSaves && kill < kKillLimit); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill + 1));
        // Rounds of their own: a round that a killed child began is never begun again, as the
        // user would not repeat a save in the same words.
        const int firstRound = kill * kRoundsPerChild;
        const auto pause = std::chrono::microseconds(
            std::uniform_int_distribution<long>(0, longestPause.count())(random));
        const auto lines = killedChild(path, surroundings, firstRound, pause);
        if (lines.empty()) {
            longestPause = std::min(longestPause * 2, kLongestPauseLimit);
        }
        for (const std::string& line : lines) {
            ASSERT_FALSE(line.starts_with("error ")) << line;
            reports.lines.push_back(line);
            reports.rounds.push_back(std::stoi(line.substr(line.find(' ') + 1)));
        }
        if (!reports.rounds.empty()) {
            reports.lastOfChild.insert(reports.rounds.back());
        }
        ASSERT_NO_FATAL_FAILURE(expectNoFileTorn(surroundings));
        ASSERT_NO_FATAL_FAILURE(path.check(surroundings, reports));
        ASSERT_NO_THROW(expectTheProgramLoads(surroundings));
        ASSERT_NO_FATAL_FAILURE(expectNoFileTorn(surroundings));
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_GE(reports.rounds.size(), kReportedSaves)
        << "the children saved too seldom to be killed during saves";
}

INSTANTIATE_TEST_SUITE_P(
    KilledSaves, KilledSavesTest,
    ::testing::Values(SavePath{"StatisticsAfterARun", saveStatistics, checkStatistics},
                      SavePath{"CompletedRun", saveRuns, checkRuns},
                      SavePath{"OwnQuestion", saveOwnQuestions, checkOwnQuestions},
                      SavePath{"Import", saveImports, checkImports},
                      SavePath{"CreatingAndDeletingAQuiz", createAndDeleteQuizzes, checkQuizzes}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trainer
