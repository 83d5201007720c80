// Every save the user can cause, with each of its file operations failing in turn: for N = 1, 2,
// ... the Nth write or folder sync of the save fails, until the save asks for fewer. After each,
// no exception escapes that the caller does not turn into a message; what a fresh start reads is
// what the screen's manager or state holds, or what the caller was told was not stored; and no
// record names another that no file holds. The saves are called where the screens call them.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "domain/achievements/achievement_manager.h"
#include "domain/authoring/question_import_service.h"
#include "domain/support/file_error.h"
#include "domain/training/leaderboard.h"
#include "domain/training/leaderboard_manager.h"
#include "domain/training/quiz_statistic_manager.h"
#include "domain/training/session_manager.h"
#include "tests/state/sweep_world.h"
#include "tests/support/failing_file_operation.h"
#include "tests/support/log_capture.h"
#include "tests/support/training_builders.h"

namespace trainer {
namespace {

using testing::SweepFolder;
using testing::SweepStores;

// What a save's caller was told, and which parts of what it shows the message names as not
// stored.
struct Report {
    std::string told;
    bool nothingStored = false;
    std::set<std::string> notStored{};
    // The caller says that the save failed: a change of what it holds must then be undone, in
    // memory as in the files.
    bool failed = false;

    bool names(const std::string& part) const { return nothingStored || notStored.contains(part); }
};

Report stored() {
    return {"stored"};
}

Report failed(std::string told) {
    return {.told = std::move(told), .failed = true};
}

// A failure that the caller turns into a message. NotDurableError says that the change stands,
// only not known to survive a power loss; any other failure, that nothing was stored.
Report failure(const std::exception& error) {
    if (dynamic_cast<const NotDurableError*>(&error) != nullptr) {
        return {std::string("stored, not known to be durable: ") + error.what()};
    }
    return {
        .told = std::string("not stored: ") + error.what(), .nothingStored = true, .failed = true};
}

// How what a fresh start reads of a part is judged.
enum class Judge {
    // As the first manager or state holds it; when the report names the part, also as before:
    // memory keeps it for the next save and the user was told.
    held,
    // As before when the report names it, else as after a save that met no failure.
    told,
    // As before or as after a save that met no failure: a failure of its own is only logged.
    logged,
    // Stored one step after another: when the report names it, anything from as before to as
    // after a save that met no failure, since the next save brings the rest; else as saved.
    stepwise,
};

struct Part {
    std::string name;
    Judge judge;
};

// One run of a save: the folder, the stores that the screens use, and what the set-up hands on.
struct Sweep {
    SweepFolder folder;
    SweepStores first{folder};
    std::shared_ptr<QuizStatisticManager> statistics;
    QuizListItem ownQuiz;
};

using Snapshot = std::map<std::string, std::string>;

// One save the user can cause: what is there before, the save as its screen calls it, what
// its parts are and how they are judged, and the parts that the first stores hold.
struct SaveKind {
    const char* name;
    void (*setUp)(Sweep&);
    Report (*act)(Sweep&);
    std::vector<Part> parts;
    Snapshot (*held)(Sweep&);
};

std::ostream& operator<<(std::ostream& out, const SaveKind& kind) {
    return out << kind.name;
}

const LocalDateTime kExamDate = makeLocalDateTime(2026, 6, 1, 0, 0);

std::string boardPart(std::string_view period) {
    return std::string(period) + " board";
}

// --- what the parts read ------------------------------------------------------------------------

std::string shownOwnContent(QuizNotifier& quiz) {
    const AsyncValue<LoadedQuiz> state = quiz.state();
    return state.hasData() ? testing::ownContentText(state.value().quiz)
                           : "the quiz is not loaded: " + state.errorMessage();
}

std::string shownParameters(QuizParametersNotifier& parameters) {
    const AsyncValue<QuizParameters> state = parameters.state();
    return state.hasData() ? testing::parametersText(state.value())
                           : "no parameters are shown: " + state.errorMessage();
}

std::string readFresh(const std::string& part, const SweepFolder& folder, SweepStores& fresh) {
    if (part == "statistics") {
        return testing::statisticsText(fresh.statistics()->statistics());
    }
    if (part == "own content") {
        return testing::storedOwnContent(folder);
    }
    if (part == "parameters") {
        return shownParameters(fresh.parameters());
    }
    if (part == "sessions") {
        return testing::storedSessions(folder);
    }
    if (part == "achievements") {
        return testing::storedAchievements(folder);
    }
    if (part == "quiz list") {
        return testing::storedQuizList(folder);
    }
    for (const std::string_view period : kLeaderboardPeriods) {
        if (part == boardPart(period)) {
            return testing::storedBoard(folder, period);
        }
    }
    throw std::invalid_argument("No reading for the part " + part);
}

Snapshot heldStatistics(Sweep& sweep) {
    return {{"statistics", testing::statisticsText(sweep.statistics->statistics())}};
}

Snapshot heldQuestions(Sweep& sweep) {
    return {{"own content", shownOwnContent(sweep.first.quiz())},
            {"statistics", testing::statisticsText(sweep.statistics->statistics())}};
}

Snapshot heldParameters(Sweep& sweep) {
    return {{"parameters", shownParameters(sweep.first.parameters())}};
}

Snapshot nothingHeld(Sweep&) {
    return {};
}

// --- set-ups and saves --------------------------------------------------------------------------

void openStatistics(Sweep& sweep) {
    sweep.statistics = sweep.first.statistics();
}

void openQuiz(Sweep& sweep) {
    openStatistics(sweep);
    sweep.first.quiz();
}

void openParameters(Sweep& sweep) {
    sweep.first.parameters();
}

void loadQuizList(Sweep& sweep) {
    sweep.folder.quizList().loadQuizList();
}

// Every question answered right, then the end of the run as the quiz screen completes it: the
// session, its boards and achievements, then the statistics.
Report endARun(Sweep& sweep) {
    const std::vector<Question> questions = sweep.statistics->questions().toVector();
    SessionManager session(QuizMode::TRAINING, 8, sweep.folder.results(), *sweep.folder.clock(),
                           sweep.folder.monotonic(), {.questions = questions});
    for (const Question& question : questions) {
        session.startQuestionTimer();
        sweep.folder.monotonic().advance(std::chrono::seconds(4));
        session.recordAnswer(question, {2});
    }
    bool boardsStored = false;
    try {
        boardsStored = session.completeSession(nullptr, 0, 0.0);
    } catch (const std::exception& error) {
        return {.told = std::string("The run could not be saved: ") + error.what(),
                .nothingStored = true,
                .failed = true};
    }
    const AppliedRun applied = sweep.statistics->processQuizResults(session.currentSession());
    Report report = stored();
    if (!boardsStored) {
        for (const std::string_view period : kLeaderboardPeriods) {
            report.notStored.insert(boardPart(period));
        }
    }
    if (!applied.statisticsStored) {
        EXPECT_TRUE(sweep.statistics->hasUnsavedStatistics())
            << "the run's statistics wait in memory for the next save";
        report.notStored.insert("statistics");
    }
    if (!applied.achievementsStored) {
        report.notStored.insert("achievements");
    }
    if (!report.notStored.empty()) {
        report.told = "the run was saved, but not all of it";
    }
    return report;
}

void storeARun(Sweep& sweep) {
    openStatistics(sweep);
    ASSERT_EQ(endARun(sweep).told, "stored");
}

void storeARunAndAMark(Sweep& sweep) {
    storeARun(sweep);
    ASSERT_TRUE(sweep.statistics->markFavorite(1, true));
}

// The screens show a statistics change as failed when it throws or returns false; they name
// nothing as kept, since such a change leaves memory as the file holds it.
template <typename Change>
Report statisticsChange(Change change) {
    try {
        return change() ? stored() : failed("failed");
    } catch (const NotDurableError& error) {
        return {std::string("stored, not known to be durable: ") + error.what()};
    } catch (const std::exception& error) {
        return failed(std::string("failed: ") + error.what());
    }
}

Report markAFavourite(Sweep& sweep) {
    return statisticsChange([&] { return sweep.statistics->markFavorite(2, true); });
}

Report resetTheStatistics(Sweep& sweep) {
    return statisticsChange([&] {
        sweep.statistics->resetStatistics();
        return true;
    });
}

Report recoverTheStatistics(Sweep& sweep) {
    return statisticsChange([&] { return sweep.statistics->recoverStatisticsFromSessions(); });
}

template <typename Save>
Report fileSave(Save save) {
    try {
        save();
        return stored();
    } catch (const std::exception& error) {
        return failure(error);
    }
}

Report clearTheHistory(Sweep& sweep) {
    return fileSave([&] {
        SessionManager(QuizMode::TRAINING, 8, sweep.folder.results(), *sweep.folder.clock(),
                       sweep.folder.monotonic())
            .clearHistory();
    });
}

Report clearTheBoards(Sweep& sweep) {
    return fileSave([&] {
        LeaderboardManager(8, sweep.folder.results(), *sweep.folder.clock()).clearLeaderboard();
    });
}

Report resetTheAchievements(Sweep& sweep) {
    return fileSave([&] {
        AchievementManager(8, sweep.folder.results(), *sweep.folder.clock()).resetAchievements();
    });
}

Question ownQuestion(int id, const std::string& text) {
    return {.id = id,
            .questionCategoryId = 2,
            .text = text,
            .parameters = "author:user",
            .answers = {{1, true, "53", 0}, {2, false, "80", 0}}};
}

// The question editor's save of a new question with an explanation of its own. The notifier
// shows the quiz as stored afterwards, so its answer names nothing.
Report saveAnOwnQuestion(Sweep& sweep) {
    QuizNotifier& quiz = sweep.first.quiz();
    const Quiz shown = quiz.state().value().quiz;
    Question question = ownQuestion(10000, "Which port does DNS use?");
    const ExplanationEdit explanation =
        editExplanation(shown, question.id, 0, "", "Port 53 answers the queries.");
    question.explanationId = explanation.explanationId;
    try {
        return quiz.saveUserQuestion(question, explanation) ? stored() : failed("not saved");
    } catch (const std::exception& error) {
        return failed(std::string("not saved: ") + error.what());
    }
}

void storeAnOwnQuestion(Sweep& sweep) {
    openQuiz(sweep);
    ASSERT_EQ(saveAnOwnQuestion(sweep).told, "stored");
}

// The question list calls the deletion outside any handler of its own.
Report deleteTheOwnQuestion(Sweep& sweep) {
    return sweep.first.quiz().deleteUserQuestion(10000) ? stored() : failed("not deleted");
}

Report importQuestions(Sweep& sweep) {
    const auto manager = sweep.folder.quizManager();
    const LoadedQuiz loaded = manager->build(testing::entry());
    const ImportResult result = QuestionImportService::importQuestions(
        {"sweep-simple.csv",
         "CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2,EXPLANATION\r\n"
         "Services,single choice,Which port does DNS use?,1,53,80,Port 53 answers the queries.\r\n"
         "Services,single choice,Which port does SSH use?,1,22,21,Port 22 carries SSH.\r\n"},
        QuizImportFormat::simple, loaded.quiz);
    return fileSave([&] { manager->saveQuiz(loaded, &result); });
}

Report createAQuiz(Sweep& sweep) {
    return fileSave([&] { sweep.folder.quizList().createNewQuiz("Own Quiz"); });
}

// A quiz of the user's own with one question of its own.
void storeAnOwnQuiz(Sweep& sweep) {
    sweep.ownQuiz = sweep.folder.quizList().createNewQuiz("Own Quiz");
    const auto manager = sweep.folder.quizManager();
    LoadedQuiz loaded = manager->build(sweep.ownQuiz);
    loaded.quiz.categories.push_back({.id = 10000, .name = "Services"});
    Question question = ownQuestion(10000, "Which port does SSH use?");
    question.questionCategoryId = 10000;
    loaded.quiz.questions.push_back(question);
    manager->saveQuiz(loaded);
}

Report deleteTheOwnQuiz(Sweep& sweep) {
    return fileSave([&] { sweep.folder.quizList().deleteQuiz(sweep.ownQuiz.id); });
}

Report moveTheOwnQuizToGerman(Sweep& sweep) {
    return fileSave([&] { sweep.folder.quizManager()->changeLanguage(sweep.ownQuiz.id, "de"); });
}

// The notifier shows the stored parameters again after a failed save, so its answer names
// nothing.
template <typename Update>
Report parametersUpdate(Update update) {
    std::optional<bool> saved;
    update([&](bool outcome) { saved = outcome; });
    if (!saved) {
        return failed("no outcome was reported");
    }
    return *saved ? stored() : failed("not saved");
}

Report updateTheParameters(Sweep& sweep) {
    QuizParametersNotifier& notifier = sweep.first.parameters();
    QuizParameters parameters = notifier.state().value();
    parameters.questionsInSession = 25;
    parameters.timeInMin = 30;
    return parametersUpdate([&](QuizParametersNotifier::SaveOutcome outcome) {
        notifier.updateParameters(parameters, std::move(outcome));
    });
}

Report setTheExamDate(Sweep& sweep) {
    QuizParametersNotifier& notifier = sweep.first.parameters();
    return parametersUpdate([&](QuizParametersNotifier::SaveOutcome outcome) {
        notifier.setExamDate(kExamDate, std::move(outcome));
    });
}

// --- the sweep ----------------------------------------------------------------------------------

std::vector<Part> runParts() {
    std::vector<Part> parts{
        {"sessions", Judge::told}, {"statistics", Judge::held}, {"achievements", Judge::stepwise}};
    for (const std::string_view period : kLeaderboardPeriods) {
        parts.push_back({boardPart(period), Judge::logged});
    }
    return parts;
}

std::vector<Part> boardParts() {
    std::vector<Part> parts;
    for (const std::string_view period : kLeaderboardPeriods) {
        parts.push_back({boardPart(period), Judge::told});
    }
    return parts;
}

const std::vector<Part> kStatistics{{"statistics", Judge::held}};
const std::vector<Part> kSessions{{"sessions", Judge::told}};
const std::vector<Part> kAchievements{{"achievements", Judge::told}};
const std::vector<Part> kQuestionParts{
    {"own content", Judge::held}, {"statistics", Judge::held}, {"achievements", Judge::logged}};
const std::vector<Part> kImported{{"own content", Judge::told}};
const std::vector<Part> kQuizParts{{"quiz list", Judge::told}, {"own content", Judge::told}};
const std::vector<Part> kParameters{{"parameters", Judge::held}};

// Each row is the one place of its save: a save whose caller comes to tell more or less, or to
// keep more in memory, changes its act's Report and its parts here.
const SaveKind kSaveKinds[] = {
    {"TheRunsEnd", openStatistics, endARun, runParts(), heldStatistics},
    {"AFavouriteMark", storeARun, markAFavourite, kStatistics, heldStatistics},
    {"AResetOfTheStatistics", storeARunAndAMark, resetTheStatistics, kStatistics, heldStatistics},
    {"TheRecoveryOfTheStatistics", storeARunAndAMark, recoverTheStatistics, kStatistics,
     heldStatistics},
    {"ClearingTheHistory", storeARun, clearTheHistory, kSessions, nothingHeld},
    {"ClearingTheBoards", storeARun, clearTheBoards, boardParts(), nothingHeld},
    {"AResetOfTheAchievements", storeARun, resetTheAchievements, kAchievements, nothingHeld},
    {"AnOwnQuestionsSave", openQuiz, saveAnOwnQuestion, kQuestionParts, heldQuestions},
    {"AnOwnQuestionsDeletion", storeAnOwnQuestion, deleteTheOwnQuestion, kQuestionParts,
     heldQuestions},
    {"AnImport", loadQuizList, importQuestions, kImported, nothingHeld},
    {"AQuizsCreation", loadQuizList, createAQuiz, kQuizParts, nothingHeld},
    {"AQuizsDeletion", storeAnOwnQuiz, deleteTheOwnQuiz, kQuizParts, nothingHeld},
    {"AQuizsLanguageMove", storeAnOwnQuiz, moveTheOwnQuizToGerman, kQuizParts, nothingHeld},
    {"TheTrainingParameters", openParameters, updateTheParameters, kParameters, heldParameters},
    {"TheExamDate", openParameters, setTheExamDate, kParameters, heldParameters},
};

// A run of the save with its Nth file operation failing, and what it left.
struct SweepRun {
    Report report;
    std::string escaped;  // an exception that reached the caller
    int operations = 0;
    std::string failedOperation;
    Snapshot before;
    Snapshot held;
    Snapshot fresh;
    std::vector<std::string> broken;
};

Snapshot freshSnapshot(const SaveKind& kind, const SweepFolder& folder) {
    SweepStores fresh(folder);
    Snapshot snapshot;
    for (const Part& part : kind.parts) {
        snapshot[part.name] = readFresh(part.name, folder, fresh);
    }
    return snapshot;
}

SweepRun runFailing(const SaveKind& kind, int number) {
    Sweep sweep;
    kind.setUp(sweep);
    SweepRun run;
    run.before = freshSnapshot(kind, sweep.folder);
    const std::vector<std::string> boardsBefore = testing::storedBoardEntries(sweep.folder);
    {
        const testing::FailingFileOperation failing(number);
        try {
            run.report = kind.act(sweep);
        } catch (const std::exception& error) {
            run.escaped = error.what();
        } catch (...) {
            run.escaped = "an exception of no standard type";
        }
        run.operations = failing.operations();
        run.failedOperation = failing.failedOperation();
    }
    run.held = kind.held(sweep);
    run.fresh = freshSnapshot(kind, sweep.folder);
    run.broken = testing::brokenReferences(sweep.folder, boardsBefore);
    return run;
}

using Expected = std::vector<std::pair<std::string, std::string>>;  // what it may read, and why

Expected expectedOf(const Part& part, const SweepRun& run, const SweepRun& reference) {
    const std::string& before = run.before.at(part.name);
    const std::string& saved = reference.fresh.at(part.name);
    const bool named = run.report.names(part.name);
    switch (part.judge) {
        case Judge::held:
            if (named) {
                return {{"as held", run.held.at(part.name)}, {"as before", before}};
            }
            if (run.report.failed) {
                return {{"as before, as the caller said the save failed", before}};
            }
            return {{"as held", run.held.at(part.name)}};
        case Judge::told:
            return {named ? std::pair{"as before", before} : std::pair{"as saved", saved}};
        case Judge::logged:
            return {{"as before", before}, {"as saved", saved}};
        case Judge::stepwise:
            if (named) {
                return {{"as before", before}, {"as saved", saved}};
            }
            return {{"as saved", saved}};
    }
    return {};
}

std::multiset<std::string> linesOf(const std::string& text) {
    std::multiset<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.insert(line);
    }
    return lines;
}

// Whether the text read holds every line that both others hold and none that neither holds.
bool liesBetween(const std::string& read, const std::string& before, const std::string& saved) {
    const std::multiset<std::string> readLines = linesOf(read);
    const std::multiset<std::string> beforeLines = linesOf(before);
    const std::multiset<std::string> savedLines = linesOf(saved);
    std::multiset<std::string> both;
    std::multiset<std::string> either;
    std::ranges::set_intersection(beforeLines, savedLines, std::inserter(both, both.end()));
    std::ranges::set_union(beforeLines, savedLines, std::inserter(either, either.end()));
    return std::ranges::includes(readLines, both) && std::ranges::includes(either, readLines);
}

// A part stored step by step that the report names may stand anywhere on the way.
bool standsOnTheWay(const Part& part, const std::string& fresh, const SweepRun& run,
                    const SweepRun& reference) {
    return part.judge == Judge::stepwise && run.report.names(part.name) &&
           liesBetween(fresh, run.before.at(part.name), reference.fresh.at(part.name));
}

// The lines that the text read has ("+") and the one expected lacks ("-").
std::string lineDifference(const std::string& read, const std::string& expected) {
    const std::multiset<std::string> readLines = linesOf(read);
    const std::multiset<std::string> expectedLines = linesOf(expected);
    std::string difference;
    for (const auto& [mark, from, other] : {std::tuple{"+ ", &readLines, &expectedLines},
                                            std::tuple{"- ", &expectedLines, &readLines}}) {
        std::vector<std::string> only;
        std::ranges::set_difference(*from, *other, std::back_inserter(only));
        for (const std::string& line : only) {
            difference += mark + line + "\n";
        }
    }
    return difference.empty() ? "  the same lines in another order\n" : difference;
}

// What a run leaves that is not as the caller was told, one text each.
std::vector<std::string> disagreements(const SaveKind& kind, const SweepRun& run,
                                       const SweepRun& reference) {
    std::vector<std::string> found;
    if (!run.escaped.empty()) {
        found.push_back("an exception reached the caller: " + run.escaped);
    } else {
        for (const Part& part : kind.parts) {
            const std::string& fresh = run.fresh.at(part.name);
            if (part.judge == Judge::held && run.report.failed && !run.report.names(part.name) &&
                run.held.at(part.name) != fresh) {
                found.push_back("the first stores hold the " + part.name +
                                " otherwise than a fresh start reads it:\n" +
                                lineDifference(run.held.at(part.name), fresh));
            }
            const Expected expected = expectedOf(part, run, reference);
            if (std::ranges::any_of(expected,
                                    [&](const auto& each) { return each.second == fresh; }) ||
                standsOnTheWay(part, fresh, run, reference)) {
                continue;
            }
            std::string text = "a fresh start reads the " + part.name;
            for (const auto& [why, value] : expected) {
                text += ", not " + why + ":\n" + lineDifference(fresh, value);
            }
            found.push_back(text);
        }
    }
    found.insert(found.end(), run.broken.begin(), run.broken.end());
    return found;
}

class FailingOperationSweep : public ::testing::TestWithParam<SaveKind> {
protected:
    testing::LogCapture m_logs;  // the failures log severely; the sweep reads none of it
};

TEST_P(FailingOperationSweep, LeavesWhatTheCallerShowsAndWhatAFreshStartReadsAgreeing) {
    const SaveKind& kind = GetParam();
    const SweepRun reference = runFailing(kind, std::numeric_limits<int>::max());
    ASSERT_EQ(reference.escaped, "");
    ASSERT_EQ(reference.report.told, "stored");
    ASSERT_EQ(reference.broken, std::vector<std::string>{});
    for (int number = 1; number <= reference.operations; ++number) {
        const SweepRun run = runFailing(kind, number);
        ASSERT_FALSE(run.failedOperation.empty())
            << "the save asked for fewer operations this time";
        const std::vector<std::string> found = disagreements(kind, run, reference);
        if (!found.empty()) {
            std::string text;
            for (const std::string& disagreement : found) {
                text += "\n" + disagreement;
            }
            ADD_FAILURE() << "operation " << number << " of " << reference.operations << " ("
                          << run.failedOperation << ") failed; the caller was told \""
                          << run.report.told << "\";" << text;
        }
    }
    RecordProperty("operations", reference.operations);
}

INSTANTIATE_TEST_SUITE_P(EverySave, FailingOperationSweep, ::testing::ValuesIn(kSaveKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trainer
