#pragma once

// The surroundings of the failing-operation sweep: a data folder with the shipped test quiz "Net
// Basics" (id 8) on a settable clock, what a learner has there after some use, state containers
// over it with the providers the screens read, and what a fresh start reads there, as short texts
// that compare and print.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "domain/content/question.h"
#include "domain/content/quiz_list_manager.h"
#include "domain/content/quiz_manager.h"
#include "domain/support/clock.h"
#include "domain/training/quiz_parameters_manager.h"
#include "domain/training/quiz_statistic_manager.h"
#include "domain/training/statistic_map.h"
#include "domain/training/statistics_environment.h"
#include "state/executor.h"
#include "state/quiz_notifier.h"
#include "state/quiz_parameters_provider.h"
#include "state/state_container.h"
#include "state/subscription.h"
#include "tests/support/quiz_test_files.h"
#include "tests/support/temporary_folder.h"

namespace trainer::testing {

class SweepFolder {
public:
    SweepFolder();
    ~SweepFolder();
    SweepFolder(const SweepFolder&) = delete;
    SweepFolder& operator=(const SweepFolder&) = delete;

    const std::filesystem::path& documents() const { return m_folder.path(); }
    std::filesystem::path results() const { return documents() / "data" / "results"; }
    const std::shared_ptr<SettableWallClock>& clock() const { return m_clock; }
    SettableMonotonicClock& monotonic() { return m_monotonic; }

    std::shared_ptr<QuizManager> quizManager() const;
    QuizListManager quizList() const;
    StatisticsEnvironment statisticsEnvironment() const;
    std::shared_ptr<QuizParametersManager> parametersManager() const;

private:
    std::filesystem::path assets() const { return documents() / "install"; }

    TemporaryFolder m_folder;
    std::shared_ptr<SettableWallClock> m_clock;
    SettableMonotonicClock m_monotonic;
};

// A state container over the folder, as the program builds one at its start. The entries it
// opened stay watched while it lives, as a shown screen keeps them.
class SweepStores {
public:
    explicit SweepStores(const SweepFolder& folder);

    std::shared_ptr<QuizStatisticManager> statistics(const QuizListItem& key = entry());
    QuizNotifier& quiz(const QuizListItem& key = entry());
    QuizParametersNotifier& parameters(int quizId = 8);

private:
    template <typename Handle>
    void open(const Handle& handle);

    ManualExecutor m_executor;
    StateContainer m_container{m_executor};
    std::vector<Subscription> m_watching;
};

// A question of the user's own in the category 10000, its first answer correct.
Question ownQuestion(int id, const std::string& text, int explanationId = 0);

// Stores what a learner has after some use of the quiz: two questions of their own in a category
// of their own, the first with an explanation of its own; a scored run in the history, the boards
// and the statistics, with the achievements it reached. The clock then moves on an hour, so that
// a later run is told apart from this one.
void furnish(SweepFolder& folder);

// The listed quiz of the name, as a fresh start lists it; throws when the list has none.
QuizListItem listedQuiz(const SweepFolder& folder, const std::string& name);

// The learning state of every question, by id: what the user did, not what the content gives.
std::string statisticsText(const StatisticMap& statistics);
// The quiz's own questions as the user sees them, each with its category's name and its
// explanation's text, under the quiz's file stem.
std::string ownContentText(const Quiz& quiz);
std::string parametersText(const QuizParameters& parameters);

// What a fresh start reads from the folder's files.
std::string storedSessions(const SweepFolder& folder);
std::string storedBoard(const SweepFolder& folder, std::string_view period);
std::string storedAchievements(const SweepFolder& folder);
std::string storedQuizList(const SweepFolder& folder);
// The exam settings of the listed quiz of the name as the start screen and the run show them
// (its built quiz), and as the readiness measures against them (its statistics).
std::string shownExamSettings(const SweepFolder& folder, const std::string& quizName);
std::string measuredExamSettings(SweepStores& fresh, const SweepFolder& folder,
                                 const std::string& quizName);
// ownContentText of every listed quiz.
std::string storedOwnContent(const SweepFolder& folder);

// Records that name others no file holds, one line each: an own question whose category or
// explanation no file of its quiz holds, a listed quiz whose files do not read whole, a board
// entry that `boardsBefore` lacks for a run that the history does not hold.
std::vector<std::string> brokenReferences(const SweepFolder& folder,
                                          const std::vector<std::string>& boardsBefore);
// Every board entry, one line each.
std::vector<std::string> storedBoardEntries(const SweepFolder& folder);

}  // namespace trainer::testing
