/*
 * Support for sweep tests built around quiz 8, "Net Basics". SweepFolder sets up a temporary
 * documents folder with the shipped quiz installed and hands out new managers over it on each
 * call. SweepStores puts those managers into a StateContainer and opens entries at once by running
 * its executor. furnish adds user content and stores one completed training run. The free
 * functions render stored statistics, own content, sessions, leaderboards, achievements, the quiz
 * list and exam settings as text to compare, and brokenReferences lists references that point at
 * nothing.
 */
#include "tests/state/sweep_world.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <stdexcept>

#include "domain/achievements/achievement_manager.h"
#include "domain/content/user_quiz_reader.h"
#include "domain/support/json_reading.h"
#include "domain/support/text_form.h"
#include "domain/training/leaderboard.h"
#include "domain/training/leaderboard_manager.h"
#include "domain/training/run_end.h"
#include "domain/training/session_manager.h"
#include "state/quiz_manager_provider.h"
#include "state/quiz_statistic_provider.h"
#include "tests/support/training_builders.h"

namespace trainer::testing {
namespace {

// The time on the sweep's wall clock, which furnish moves forward by an hour after its run.
const LocalDateTime kNow = makeLocalDateTime(2026, 3, 7, 9, 30);

// A folder in memory where the system has one: a sweep asks for thousands of syncs, which would
// otherwise each wait for the disk.
std::filesystem::path fastTemporaryBase() {
    const std::filesystem::path memory = "/dev/shm";
    std::error_code ignored;
    // Needs both a directory and write access; otherwise the system temporary folder is used, and
    // the error code stops is_directory from throwing.
    if (std::filesystem::is_directory(memory, ignored) && ::access(memory.c_str(), W_OK) == 0) {
        return memory;
    }
    return std::filesystem::temp_directory_path();
}

// What the content gives a statistic, which each manager works out from its own questions.
constexpr std::array kContentKeys{"numberOfAnswers", "questionLengthFactor", "answerLengthFactor",
                                  "difficulty",      "userDifficulty",       "avgResponseTime"};

template <typename Record>
const Record* withId(const ContentList<Record>& records, int id) {
    // Finds the first record with that id; the pointer is into records and valid only while the
    // list lives.
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? nullptr : &*found;
}

template <typename Records>
std::string lines(const Records& records) {
    std::string text;
    for (const auto& record : records) {
        text += record.toString() + "\n";
    }
    return text;
}

// The listed quizzes that a fresh start builds, each with its quiz or the reason it fails.
struct BuiltQuiz {
    QuizListItem entry;
    std::optional<LoadedQuiz> loaded;
    // Empty when loaded holds the quiz; otherwise the exception's message.
    std::string failure;
};

std::vector<BuiltQuiz> builtQuizzes(const SweepFolder& folder) {
    // One manager builds every listed quiz, and a build that throws is recorded as a failure
    // instead of ending the loop.
    const auto manager = folder.quizManager();
    std::vector<BuiltQuiz> built;
    for (const QuizListItem& listed : folder.quizList().loadQuizList()) {
        try {
            built.push_back({listed, manager->build(listed), {}});
        } catch (const std::exception& error) {
            built.push_back({listed, std::nullopt, error.what()});
        }
    }
    return built;
}

struct BoardEntry {
    // Points at one of kLeaderboardPeriods, which must outlive the entry.
    std::string_view period;
    LeaderboardEntry entry;

    std::string text() const { return std::string(period) + " " + entry.toString(); }
};

std::vector<BoardEntry> boardEntries(const SweepFolder& folder) {
    std::vector<BoardEntry> entries;
    // Quiz 8's boards only, read from the results folder at the sweep clock's time.
    const LeaderboardManager boards(8, folder.results(), *folder.clock());
    for (const std::string_view period : kLeaderboardPeriods) {
        for (const LeaderboardEntry& entry : boards.getLeaderboard(period).entries) {
            entries.push_back({period, entry});
        }
    }
    return entries;
}

std::vector<QuizResult> sessionsOf(const SweepFolder& folder) {
    // A training session for quiz 8 with a fresh monotonic clock, used only to load the stored
    // sessions.
    return SessionManager(QuizMode::TRAINING, 8, folder.results(), *folder.clock(),
                          SettableMonotonicClock())
        .loadSessions();
}

void addBrokenOwnQuestions(const Quiz& quiz, std::vector<std::string>& broken) {
    for (const Question& question : quiz.questions) {
        // Only user-created questions are checked; shipped ones are skipped.
        if (!question.isUserCreated()) {
            continue;
        }
        const std::string named =
            quiz.name + ": question " + std::to_string(question.id) + " names ";
        if (!withId(quiz.categories, question.questionCategoryId)) {
            broken.push_back(named + "category " + std::to_string(question.questionCategoryId));
        }
        // An explanation id of 0 names no explanation, so only nonzero ids must be found.
        if (question.explanationId != 0 && !withId(quiz.explanations, question.explanationId)) {
            broken.push_back(named + "explanation " + std::to_string(question.explanationId));
        }
    }
}

void addBrokenQuizFiles(const SweepFolder& folder, const BuiltQuiz& built,
                        std::vector<std::string>& broken) {
    const std::string name = "listed quiz " + built.entry.quizname;
    // A quiz that cannot be built gets one line, and the other checks are skipped since they need
    // the quiz.
    if (!built.loaded) {
        broken.push_back(name + " cannot be built: " + built.failure);
        return;
    }
    if (!built.loaded->userContentLoaded) {
        broken.push_back(name + " has files that do not read: " + built.loaded->userContentError);
    }
    try {
        // Reads the user files directly, so rows the build skipped show up as incomplete; only the
        // first incomplete file is named.
        const auto stored = readUserQuiz(folder.documents() / "data" / "quizzes",
                                         QuizManager::fileStem(built.entry));
        if (stored && !stored->incompleteFiles.empty()) {
            broken.push_back(name + " has rows that do not read in " +
                             stored->incompleteFiles.front().file.filename().string());
        }
    } catch (const std::exception& error) {
        broken.push_back(name + " has files that do not read: " + error.what());
    }
    addBrokenOwnQuestions(built.loaded->quiz, broken);
}

}  // namespace

SweepFolder::SweepFolder()
    : m_folder(fastTemporaryBase()), m_clock(std::make_shared<SettableWallClock>(kNow)) {
    // Clears the cache before installing so that no quiz from an earlier folder is served.
    QuizManager::clearCacheForTesting();
    // Installs the shipped quiz with a list naming id 8, "Net Basics".
    installShippedQuiz(m_folder, assets(), R"([{"id": 8, "quizname": "Net Basics"}])");
}

SweepFolder::~SweepFolder() {
    QuizManager::clearCacheForTesting();
}

std::shared_ptr<QuizManager> SweepFolder::quizManager() const {
    // A new manager on each call, so stores and helpers do not share manager state.
    return std::make_shared<QuizManager>(AssetFolder(assets()), documents(), kTestKey, m_clock);
}

QuizListManager SweepFolder::quizList() const {
    return QuizListManager(AssetFolder(assets()), documents(), m_clock);
}

StatisticsEnvironment SweepFolder::statisticsEnvironment() const {
    return testEnvironment(documents(), assets(), m_clock, std::make_shared<SeededRandomSource>(1));
}

std::shared_ptr<QuizParametersManager> SweepFolder::parametersManager() const {
    return std::make_shared<QuizParametersManager>(results(), m_clock);
}

SweepStores::SweepStores(const SweepFolder& folder) {
    // The two providers get separate QuizManager instances over the same folders.
    m_container.provide(quizManagerProvider, folder.quizManager());
    m_container.provide(statisticsQuizManagerProvider, folder.quizManager());
    m_container.provide(statisticsEnvironmentProvider, folder.statisticsEnvironment());
    m_container.provide(quizParametersManagerProvider, folder.parametersManager());
}

template <typename Handle>
void SweepStores::open(const Handle& handle) {
    // The subscription is kept in m_watching so the entry stays alive for as long as the stores
    // do; running the executor at once makes open synchronous.
    m_watching.push_back(m_container.watch(handle, [](const auto&) {}));
    m_executor.runAll();
    const auto state = m_container.read(handle);
    // Anything but data, whether loading or error, is turned into an exception that names the
    // error message.
    if (!state.hasData()) {
        throw std::runtime_error("The entry did not load: " + state.errorMessage());
    }
}

std::shared_ptr<QuizStatisticManager> SweepStores::statistics(const QuizListItem& key) {
    open(quizStatisticManagerProvider(key));
    return m_container.read(quizStatisticManagerProvider(key)).value();
}

QuizNotifier& SweepStores::quiz(const QuizListItem& key) {
    open(quizProvider(key));
    // The notifier belongs to the entry opened just above, which m_watching keeps alive.
    return *m_container.notifier(quizProvider(key));
}

QuizParametersNotifier& SweepStores::parameters(int quizId) {
    open(quizParametersProvider(quizId));
    return *m_container.notifier(quizParametersProvider(quizId));
}

Question ownQuestion(int id, const std::string& text, int explanationId) {
    // Both questions use category 10000, which furnish adds, and their first answer, "22", is the
    // correct one.
    return {.id = id,
            .questionCategoryId = 10000,
            .text = text,
            .parameters = "author:user",
            .explanationId = explanationId,
            .answers = {{1, true, "22", 0}, {2, false, "80", 0}}};
}

void furnish(SweepFolder& folder) {
    const auto manager = folder.quizManager();
    // Adds category 10000, explanation 10000 and two own questions (only the first names the
    // explanation) to the built quiz, and then saves it.
    LoadedQuiz loaded = manager->build(entry());
    loaded.quiz.categories.push_back({.id = 10000, .name = "Services"});
    loaded.quiz.explanations.push_back(
        {.id = 10000, .name = "SSH", .text = "Port 22 carries SSH."});
    loaded.quiz.questions.push_back(ownQuestion(10000, "Which port does SSH use?", 10000));
    loaded.quiz.questions.push_back(ownQuestion(10001, "Which port does Telnet use?"));
    manager->saveQuiz(loaded);
    {
        // The stores live only in this scope, so their entries end before the clock moves on.
        SweepStores stores(folder);
        const auto statistics = stores.statistics();
        const std::vector<Question> questions = statistics->questions().toVector();
        SessionManager session(QuizMode::TRAINING, 8, folder.results(), *folder.clock(),
                               folder.monotonic(), {.questions = questions});
        // One shipped question right and the rest wrong: a later run that does better beats it.
        for (const Question& question : questions) {
            // Each answer takes 6 s on the monotonic clock; question 1 gets choice 2, and every
            // other question gets choice 3.
            session.startQuestionTimer();
            folder.monotonic().advance(std::chrono::seconds(6));
            session.recordAnswer(question, {question.id == 1 ? 2 : 3});
        }
        completeRun(session, *statistics, nullptr, 0, 0.0);
    }
    // The hour makes any later run's date differ from this one.
    folder.clock()->advance(std::chrono::hours(1));
}

QuizListItem listedQuiz(const SweepFolder& folder, const std::string& name) {
    // Returns the first listed quiz whose name matches exactly, and throws if none does.
    for (const QuizListItem& listed : folder.quizList().loadQuizList()) {
        if (listed.quizname == name) {
            return listed;
        }
    }
    throw std::invalid_argument("The quiz list names no quiz \"" + name + "\"");
}

std::string statisticsText(const StatisticMap& statistics) {
    std::map<int, std::string> byId;
    for (const QuestionStatistic& statistic : statistics) {
        Json learned = statistic.toJson();
        for (const char* key : kContentKeys) {
            learned.erase(key);
        }
        // The map orders the lines by question id, so the text does not depend on the
        // StatisticMap's order.
        byId[statistic.questionId] = learned.dump();
    }
    std::string text;
    for (const auto& [id, line] : byId) {
        text += line + "\n";
    }
    return text;
}

std::string ownContentText(const Quiz& quiz) {
    std::string text = QuizManager::fileStem(quiz.name, quiz.language) + ":\n";
    for (const Question& question : quiz.questions) {
        if (!question.isUserCreated()) {
            continue;
        }
        const QuestionCategory* category = withId(quiz.categories, question.questionCategoryId);
        const Explanation* explanation = withId(quiz.explanations, question.explanationId);
        // Missing categories and explanations are shown by placeholders instead of failing.
        text += question.toString() + " in " + (category ? category->name : "(no category)") +
                " because " + (explanation ? explanation->text : "(no explanation)") + "\n";
    }
    return text;
}

std::string parametersText(const QuizParameters& parameters) {
    return parameters.toString();
}

std::string storedSessions(const SweepFolder& folder) {
    return lines(sessionsOf(folder));
}

std::string storedBoard(const SweepFolder& folder, std::string_view period) {
    return lines(
        LeaderboardManager(8, folder.results(), *folder.clock()).getLeaderboard(period).entries);
}

std::string storedAchievements(const SweepFolder& folder) {
    std::string text;
    for (const AchievementType achievement :
         AchievementManager(8, folder.results(), *folder.clock()).getUnlockedAchievements()) {
        text += std::string(storedName(achievement)) + "\n";
    }
    return text;
}

std::string storedQuizList(const SweepFolder& folder) {
    return lines(folder.quizList().loadQuizList());
}

std::string shownExamSettings(const SweepFolder& folder, const std::string& quizName) {
    // The settings as built from the stored quiz files; measuredExamSettings gives the same format
    // for comparison.
    const Quiz quiz = folder.quizManager()->build(listedQuiz(folder, quizName)).quiz;
    return "time " + std::to_string(quiz.timeForExam) + ", questions " +
           std::to_string(quiz.questionsInExam) + ", pass " +
           formatReal(quiz.percentageToPassExam) + "\n";
}

std::string measuredExamSettings(SweepStores& fresh, const SweepFolder& folder,
                                 const std::string& quizName) {
    // The settings as the statistics manager opened in the given stores holds them.
    const auto statistics = fresh.statistics(listedQuiz(folder, quizName));
    return "time " + std::to_string(statistics->timeForExam()) + ", questions " +
           std::to_string(statistics->questionsInExam()) + ", pass " +
           formatReal(statistics->percentageToPass()) + "\n";
}

std::string storedOwnContent(const SweepFolder& folder) {
    std::string text;
    for (const BuiltQuiz& built : builtQuizzes(folder)) {
        // A quiz that cannot be built adds one line, so the lines of the other quizzes still
        // appear.
        text += built.loaded ? ownContentText(built.loaded->quiz)
                             : built.entry.quizname + " cannot be built\n";
    }
    return text;
}

std::vector<std::string> storedBoardEntries(const SweepFolder& folder) {
    std::vector<std::string> entries;
    for (const BoardEntry& entry : boardEntries(folder)) {
        entries.push_back(entry.text());
    }
    return entries;
}

std::vector<std::string> brokenReferences(const SweepFolder& folder,
                                          const std::vector<std::string>& boardsBefore) {
    std::vector<std::string> broken;
    for (const BuiltQuiz& built : builtQuizzes(folder)) {
        addBrokenQuizFiles(folder, built, broken);
    }
    std::set<LocalDateTime> runs;
    // The dates of all stored runs that a board entry may name.
    for (const QuizResult& session : sessionsOf(folder)) {
        runs.insert(session.date);
    }
    for (const BoardEntry& entry : boardEntries(folder)) {
        // A board entry is broken only if its date matches no stored run and its text was not
        // already on the boards in boardsBefore.
        if (!runs.contains(entry.entry.lastPlayed) &&
            std::ranges::find(boardsBefore, entry.text()) == boardsBefore.end()) {
            broken.push_back("the " + entry.text() + " names a run that the history lacks");
        }
    }
    return broken;
}

}  // namespace trainer::testing
