// Every save the user can cause, with each of its file operations failing in turn: for N = 1, 2,
// ... the Nth write, removal or folder sync of the save fails, until the save asks for fewer.
// After each, no exception escapes that the caller does not turn into a message; what a fresh
// start reads is what the screen's manager or state holds, or what the caller was told was not
// stored; an achievement that a fresh start reads new was announced where the screen announces
// it; a save that stores its parts each on its own loses at most one of them; and no record
// names another that no file holds. The saves are called where the screens call them, and their
// outcome is read through the functions the screens make their messages of.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "domain/achievements/achievement_announcer.h"
#include "domain/achievements/achievement_manager.h"
#include "domain/authoring/explanation_edit.h"
#include "domain/authoring/question_import_service.h"
#include "domain/authoring/quiz_settings_save.h"
#include "domain/content/quiz_creation.h"
#include "domain/content/quiz_deletion.h"
#include "domain/support/save_outcome.h"
#include "domain/training/leaderboard.h"
#include "domain/training/leaderboard_manager.h"
#include "domain/training/quiz_statistic_manager.h"
#include "domain/training/run_end.h"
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
    // The achievements the caller announced, when it announces the ones it unlocks.
    std::optional<std::multiset<std::string>> announced{};

    bool names(const std::string& part) const { return nothingStored || notStored.contains(part); }
};

Report stored() {
    return {"stored"};
}

Report failed(std::string told) {
    return {.told = std::move(told), .failed = true};
}

// What the screens make of a save's result: notDurable stands and is said to be possibly not
// stored safely; notStored says that nothing was stored, and the caller undoes its change.
Report reportOf(const SaveResult& result) {
    switch (result.outcome) {
        case SaveOutcome::stored:
            break;
        case SaveOutcome::notDurable:
            return {"stored, not known to be durable: " + result.reason};
        case SaveOutcome::notStored:
            return {.told = "not stored: " + result.reason, .nothingStored = true, .failed = true};
    }
    return stored();
}

Report reportOf(SaveOutcome outcome) {
    return reportOf(SaveResult{outcome});
}

// How what a fresh start reads of a part is judged.
enum class Judge {
    // As the first manager or state holds it; as before when the report names the part (memory
    // may keep it for the next save, but a fresh start lacks it) or the caller said that the save
    // failed (the change it undid is in no file).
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
    // Each part, and each record of a part stored step by step, is stored on its own: one
    // failing operation leaves at most one of them not stored.
    bool partsOnTheirOwn = false;
};

std::ostream& operator<<(std::ostream& out, const SaveKind& kind) {
    return out << kind.name;
}

const LocalDateTime kExamDate = makeLocalDateTime(2026, 6, 1, 0, 0);
const std::string kOwnQuiz = "Own Quiz";

std::string boardPart(std::string_view period) {
    return std::string(period) + " board";
}

// The achievements that the run's end announces when it unlocks them.
const std::set<std::string> kAnnouncedAtTheRunsEnd{"highScoreBeat"};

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
    if (part == "shown exam settings") {
        return testing::shownExamSettings(folder, kOwnQuiz);
    }
    if (part == "measured exam settings") {
        return testing::measuredExamSettings(fresh, folder, kOwnQuiz);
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

void nothingMore(Sweep&) {}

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

void markAFavouriteFirst(Sweep& sweep) {
    openStatistics(sweep);
    ASSERT_TRUE(sweep.statistics->markFavorite(1, true));
}

// A quiz of the user's own with one question of its own.
void storeAnOwnQuiz(Sweep& sweep) {
    sweep.ownQuiz = sweep.folder.quizList().createNewQuiz(kOwnQuiz);
    const auto manager = sweep.folder.quizManager();
    LoadedQuiz loaded = manager->build(sweep.ownQuiz);
    loaded.quiz.categories.push_back({.id = 10000, .name = "Services"});
    loaded.quiz.questions.push_back(testing::ownQuestion(10000, "Which port does SSH use?"));
    manager->saveQuiz(loaded);
}

// The learner's data after some use (testing::furnish), then the set-up.
template <void (*SetUp)(Sweep&)>
void furnishedThen(Sweep& sweep) {
    testing::furnish(sweep.folder);
    SetUp(sweep);
}

// Records the achievements that a screen would announce.
class RecordingAnnouncer final : public AchievementAnnouncer {
public:
    void announceUnlock(const AchievementData& achievement) override {
        announced.insert(std::string(storedName(achievement.type)));
    }

    std::multiset<std::string> announced;
};

std::set<std::string> partsNamed(const std::vector<RunPart>& parts) {
    std::set<std::string> names;
    for (const RunPart& part : parts) {
        switch (part.kind) {
            case RunPart::Kind::history:
                names.insert("sessions");
                break;
            case RunPart::Kind::statistics:
                names.insert("statistics");
                break;
            case RunPart::Kind::achievements:
                names.insert("achievements");
                break;
            case RunPart::Kind::leaderboards:
                for (const std::string_view period : kLeaderboardPeriods) {
                    names.insert(boardPart(period));
                }
                break;
            case RunPart::Kind::board:
                names.insert(boardPart(part.period));
                break;
        }
    }
    return names;
}

// Every question answered with its second answer, then the end of the run as the quiz screen
// completes it (completeRun) and says what it stored (runEndNotice).
Report endARun(Sweep& sweep) {
    const std::vector<Question> questions = sweep.statistics->questions().toVector();
    SessionManager session(QuizMode::TRAINING, 8, sweep.folder.results(), *sweep.folder.clock(),
                           sweep.folder.monotonic(), {.questions = questions});
    for (const Question& question : questions) {
        session.startQuestionTimer();
        sweep.folder.monotonic().advance(std::chrono::seconds(4));
        session.recordAnswer(question, {2});
    }
    RecordingAnnouncer announcer;
    StoredRunParts parts;
    try {
        parts = completeRun(session, *sweep.statistics, &announcer, 0, 0.0);
    } catch (const std::exception& error) {
        return {.told = std::string("The run could not be saved: ") + error.what(),
                .nothingStored = true,
                .failed = true};
    }
    if (parts.statistics != SaveOutcome::stored) {
        EXPECT_TRUE(sweep.statistics->hasUnsavedStatistics())
            << "the run's statistics wait in memory for the next save";
    }
    const RunEndNotice notice = runEndNotice(parts);
    Report report = stored();
    report.notStored = partsNamed(notice.notSaved);
    report.announced = announcer.announced;
    if (!notice.notSaved.empty() || !notice.notDurable.empty()) {
        std::string names;
        for (const std::string& part : partsNamed(notice.notDurable)) {
            names += " " + part;
        }
        report.told = "the run was saved, but not all of it safely:" + names;
    }
    return report;
}

// The screens show a statistics change as failed when its file was not replaced or it returns
// false; they name nothing as kept, since such a change leaves memory as the file holds it.
template <typename Change>
Report statisticsChange(Change change) {
    bool changed = false;
    const SaveResult result = trySave([&] { changed = change(); });
    return result.outcome == SaveOutcome::stored && !changed ? failed("failed") : reportOf(result);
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

Report clearTheHistory(Sweep& sweep) {
    return reportOf(trySave([&] {
        SessionManager(QuizMode::TRAINING, 8, sweep.folder.results(), *sweep.folder.clock(),
                       sweep.folder.monotonic())
            .clearHistory();
    }));
}

// The leaderboard page names the tables that stay.
Report clearTheBoards(Sweep& sweep) {
    const BoardResults removed =
        LeaderboardManager(8, sweep.folder.results(), *sweep.folder.clock()).clearLeaderboard();
    Report report = stored();
    for (std::size_t board = 0; board < removed.size(); ++board) {
        if (!removed[board].stands()) {
            report.notStored.insert(boardPart(kLeaderboardPeriods[board]));
        }
        if (removed[board].outcome != SaveOutcome::stored) {
            report.told = "not every table is gone safely: " + removed[board].reason;
        }
    }
    return report;
}

Report resetTheAchievements(Sweep& sweep) {
    return reportOf(trySave([&] {
        AchievementManager(8, sweep.folder.results(), *sweep.folder.clock()).resetAchievements();
    }));
}

// The question editor's save, with the explanation the field holds. The notifier shows the quiz
// as stored afterwards, so its answer names nothing.
Report saveInTheEditor(Sweep& sweep, Question question, const std::string& explanationText) {
    QuizNotifier& quiz = sweep.first.quiz();
    const Quiz shown = quiz.state().value().quiz;
    const auto before =
        std::ranges::find(shown.explanations, question.explanationId, &Explanation::id);
    const std::string shownText = before == shown.explanations.end() ? "" : before->text;
    const ExplanationEdit explanation =
        editExplanation(shown, question.id, question.explanationId, shownText, explanationText);
    question.explanationId = explanation.explanationId;
    return reportOf(quiz.saveUserQuestion(question, explanation));
}

// In a shipped category, which every folder has.
Report saveANewOwnQuestion(Sweep& sweep) {
    Question question = testing::ownQuestion(10002, "Which port does DNS use?");
    question.questionCategoryId = 2;
    return saveInTheEditor(sweep, question, "Port 53 answers the queries.");
}

// The furnished question's own explanation, changed: it is stored under a new id, and the one it
// replaces leaves the explanations file once the questions file no longer names it.
Report editTheOwnExplanation(Sweep& sweep) {
    return saveInTheEditor(sweep, testing::ownQuestion(10000, "Which port does SSH use?", 10000),
                           "Port 22 carries SSH, encrypted.");
}

// The question list calls the deletion outside any handler of its own.
Report deleteTheOwnQuestion(Sweep& sweep) {
    return sweep.first.quiz().deleteUserQuestion(10000) ? stored() : failed("not deleted");
}

// The import screen stores the import once the user confirms it.
Report importQuestions(Sweep& sweep) {
    const auto manager = sweep.folder.quizManager();
    const LoadedQuiz loaded = manager->build(testing::entry());
    const ImportResult result = QuestionImportService::importQuestions(
        {"sweep-simple.csv",
         "CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2,EXPLANATION\r\n"
         "Services,single choice,Which port does DNS use?,1,53,80,Port 53 answers the queries.\r\n"
         "Services,single choice,Which port does SMTP use?,1,25,21,Port 25 takes mail.\r\n"},
        QuizImportFormat::simple, loaded.quiz);
    return reportOf(trySave([&] { manager->saveQuiz(loaded, &result); }));
}

Report createAQuiz(Sweep& sweep) {
    return reportOf(createQuiz(sweep.folder.quizList(), kOwnQuiz).result);
}

// The quiz settings editor's deletion reads what the deletion left.
Report deleteTheOwnQuiz(Sweep& sweep) {
    QuizDeletion deletion = QuizDeletion::complete;
    const SaveResult result =
        trySave([&] { deletion = sweep.folder.quizList().deleteQuiz(sweep.ownQuiz.id); });
    if (!result.stands()) {
        return reportOf(result);
    }
    switch (deletion) {
        case QuizDeletion::complete:
            break;
        case QuizDeletion::notDurable:
            return {"deleted, not known to be durable"};
        case QuizDeletion::filesLeft:
            return {"deleted, some files left"};
    }
    return stored();
}

// The quiz settings editor's save, of the settings as the editor loads them and then changes.
Report saveTheOwnQuizsSettings(Sweep& sweep, const std::function<void(Quiz&)>& change) {
    const auto manager = sweep.folder.quizManager();
    QuizListItem entry = testing::listedQuiz(sweep.folder, kOwnQuiz);
    Quiz settings = QuizManager::getUserContent(manager->build(entry).quiz);
    change(settings);
    const SavedQuizSettings saved = saveQuizSettings(*manager, entry, settings);
    if (saved.moved && !saved.settings.stands()) {
        return {.told = "moved, the settings not stored: " + saved.settings.reason,
                .notStored = {"shown exam settings", "measured exam settings"}};
    }
    return reportOf(saved.overall());
}

Report moveTheOwnQuizToGerman(Sweep& sweep) {
    return saveTheOwnQuizsSettings(sweep, [](Quiz& quiz) { quiz.language = "de"; });
}

Report changeTheOwnQuizsExamSettings(Sweep& sweep) {
    return saveTheOwnQuizsSettings(sweep, [](Quiz& quiz) {
        quiz.timeForExam = 45;
        quiz.questionsInExam = 1;
        quiz.percentageToPassExam = 80.0;
    });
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
        parts.push_back({boardPart(period), Judge::told});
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
const std::vector<Part> kQuizSettings{{"shown exam settings", Judge::told},
                                      {"measured exam settings", Judge::told},
                                      {"own content", Judge::told}};
const std::vector<Part> kParameters{{"parameters", Judge::held}};

// Each row is the one place of its save: a save whose caller comes to tell more or less, or to
// keep more in memory, changes its act's Report and its parts here. Most start from what a
// learner has after some use (furnishedThen); a few from a fresh data folder, where a first save
// makes files that no earlier save made.
const SaveKind kSaveKinds[] = {
    {"TheRunsEnd", furnishedThen<openStatistics>, endARun, runParts(), heldStatistics, true},
    {"TheFirstRunsEnd", openStatistics, endARun, runParts(), heldStatistics, true},
    {"AFavouriteMark", furnishedThen<openStatistics>, markAFavourite, kStatistics, heldStatistics},
    {"AResetOfTheStatistics", furnishedThen<markAFavouriteFirst>, resetTheStatistics, kStatistics,
     heldStatistics},
    {"TheRecoveryOfTheStatistics", furnishedThen<markAFavouriteFirst>, recoverTheStatistics,
     kStatistics, heldStatistics},
    {"ClearingTheHistory", furnishedThen<nothingMore>, clearTheHistory, kSessions, nothingHeld},
    {"ClearingTheBoards", furnishedThen<nothingMore>, clearTheBoards, boardParts(), nothingHeld,
     true},
    {"AResetOfTheAchievements", furnishedThen<nothingMore>, resetTheAchievements, kAchievements,
     nothingHeld},
    {"AFirstOwnQuestionsSave", openQuiz, saveANewOwnQuestion, kQuestionParts, heldQuestions},
    {"AnotherOwnQuestionsSave", furnishedThen<openQuiz>, saveANewOwnQuestion, kQuestionParts,
     heldQuestions},
    {"AnOwnExplanationsEdit", furnishedThen<openQuiz>, editTheOwnExplanation, kQuestionParts,
     heldQuestions},
    {"AnOwnQuestionsDeletion", furnishedThen<openQuiz>, deleteTheOwnQuestion, kQuestionParts,
     heldQuestions},
    {"AFirstImport", loadQuizList, importQuestions, kImported, nothingHeld},
    {"AnImportBesideOwnQuestions", furnishedThen<loadQuizList>, importQuestions, kImported,
     nothingHeld},
    {"AQuizsCreation", furnishedThen<loadQuizList>, createAQuiz, kQuizParts, nothingHeld},
    {"AQuizsDeletion", furnishedThen<storeAnOwnQuiz>, deleteTheOwnQuiz, kQuizParts, nothingHeld},
    {"AQuizsLanguageMove", furnishedThen<storeAnOwnQuiz>, moveTheOwnQuizToGerman, kQuizParts,
     nothingHeld},
    {"TheQuizSettings", furnishedThen<storeAnOwnQuiz>, changeTheOwnQuizsExamSettings, kQuizSettings,
     nothingHeld},
    {"TheTrainingParameters", furnishedThen<openParameters>, updateTheParameters, kParameters,
     heldParameters},
    {"TheExamDate", furnishedThen<openParameters>, setTheExamDate, kParameters, heldParameters},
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
            if (run.report.failed) {
                return {{"as before, as the caller said the save failed", before}};
            }
            if (named) {
                return {{"as before, as the caller named it not stored", before}};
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

// The achievements that the caller announced and those that a fresh start reads new and that it
// announces when it unlocks them, when they differ.
std::optional<std::string> announcementDisagreement(const SweepRun& run) {
    if (!run.report.announced || !run.fresh.contains("achievements")) {
        return std::nullopt;
    }
    const std::multiset<std::string> before = linesOf(run.before.at("achievements"));
    std::multiset<std::string> unlocked;
    for (const std::string& achievement : linesOf(run.fresh.at("achievements"))) {
        if (!before.contains(achievement) && kAnnouncedAtTheRunsEnd.contains(achievement)) {
            unlocked.insert(achievement);
        }
    }
    if (unlocked == *run.report.announced) {
        return std::nullopt;
    }
    std::string text = "a fresh start reads the new achievements";
    for (const std::string& achievement : unlocked) {
        text += " " + achievement;
    }
    text += ", but the caller announced";
    for (const std::string& achievement : *run.report.announced) {
        text += " " + achievement;
    }
    return text;
}

// What a run leaves that is not as the caller was told, one text each.
std::vector<std::string> disagreements(const SaveKind& kind, const SweepRun& run,
                                       const SweepRun& reference) {
    std::vector<std::string> found;
    if (!run.escaped.empty()) {
        found.push_back("an exception reached the caller: " + run.escaped);
    } else {
        if (const auto announced = announcementDisagreement(run)) {
            found.push_back(*announced);
        }
        if (kind.partsOnTheirOwn && !run.report.nothingStored && run.report.notStored.size() > 1) {
            std::string text = "one failing operation left more than one part not stored:";
            for (const std::string& part : run.report.notStored) {
                text += " " + part + ";";
            }
            found.push_back(text);
        }
        for (const Part& part : kind.parts) {
            const std::string& fresh = run.fresh.at(part.name);
            if (kind.partsOnTheirOwn && part.judge == Judge::stepwise &&
                !run.report.nothingStored) {
                std::vector<std::string> lacking;
                std::ranges::set_difference(linesOf(reference.fresh.at(part.name)), linesOf(fresh),
                                            std::back_inserter(lacking));
                if (lacking.size() > 1) {
                    found.push_back("one failing operation left more than one of the " + part.name +
                                    " not stored:\n" +
                                    lineDifference(fresh, reference.fresh.at(part.name)));
                }
            }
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

// The names of the files that stand under the stem in the folder.
std::vector<std::string> filesOfStem(const std::filesystem::path& folder, const std::string& stem) {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (const std::string name = file.path().filename().string(); name.starts_with(stem)) {
            names.push_back(name);
        }
    }
    return names;
}

// The first half of a move to another language: when the save of the list that names the new
// stem fails, the copies under that stem go at once, before any load of the list could remove
// them, so that no file of a quiz stands where no list names it.
TEST(LanguageMoveWhoseListSaveFails, LeavesNoCopyBeforeAnyLaterLoad) {
    const testing::LogCapture logs;
    const std::string newStem = QuizManager::fileStem(kOwnQuiz, "de");
    int failedSwitches = 0;
    for (int number = 1;; ++number) {
        Sweep sweep;
        furnishedThen<storeAnOwnQuiz>(sweep);
        SaveResult moved;
        std::string failedOperation;
        {
            const testing::FailingFileOperation failing(number);
            moved = trySave(
                [&] { sweep.folder.quizManager()->changeLanguage(sweep.ownQuiz.id, "de"); });
            failedOperation = failing.failedOperation();
        }
        if (failedOperation.empty()) {
            break;
        }
        if (moved.stands() || failedOperation != "write quiz_list.json") {
            continue;
        }
        ++failedSwitches;
        EXPECT_EQ(filesOfStem(sweep.folder.documents() / "data" / "quizzes", newStem),
                  std::vector<std::string>{})
            << "operation " << number << " (" << failedOperation << ") failed: " << moved.reason;
    }
    EXPECT_EQ(failedSwitches, 1) << "the move saves the switched list once";
}

}  // namespace
}  // namespace trainer
