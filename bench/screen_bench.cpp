// Each list screen's first full paint after its push, offscreen, at the size of its goal and at
// 100 items, with the memory the process added on the way; then whether each goal is met. Every
// measure runs in a fresh process of this program, so one screen's data never weighs on another.

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/authoring/file_picker.h"
#include "app/shell/platform_paths.h"
#include "app/shell/route_arguments.h"
#include "app/widgets/loading_stack.h"
#include "app/widgets/primary_button.h"
#include "domain/config/app_config.h"
#include "domain/content/quiz_keys.h"
#include "domain/content/quiz_manager.h"
#include "first_paint.h"
#include "screen_data.h"
#include "screen_surroundings.h"
#include "state/quiz_notifier.h"
#include "state/quiz_statistic_provider.h"

namespace trainer::bench {
namespace {

// The small size at which every scenario is also measured; the report's ratio divides the full
// size's time by this one's.
constexpr int kBaseSize = 100;
constexpr double kMiB = 1024.0 * 1024.0;

// One row of the report; its index in scenarios() is the number passed to the child process.
struct Scenario {
    const char* screen;
    const char* items;  // what the size counts
    int size;
    double goalMs;
    // Without a value, the added memory is printed but plays no part in whether the goal is met.
    std::optional<double> goalMiB;
    std::function<PaintFigures(ScreenSurroundings&, int)> measure;
};

// The page's loading stack of that name holds its content.
std::function<bool()> contentShown(ScreenSurroundings& s, const char* bodyName) {
    // The body is looked up on each call, since it can only be found once the pushed page exists;
    // until then the content counts as not shown.
    return [&s, bodyName] {
        auto* body = s.find<LoadingStack>(bodyName);
        return body != nullptr && !body->isLoading();
    };
}

// Opens the quiz's dashboard, the way to every screen here, and waits for its quiz and
// statistics.
void openDashboard(ScreenSurroundings& s, const Quiz& quiz) {
    s.router().go("/quiz-dashboard", quiz);
    const QuizListItem key = dashboardKey(quiz);
    // Waits until both the quiz and its statistics engine have data for the dashboard's key, then
    // until the dashboard's body stops loading.
    s.runUntil([&] {
        return s.state().read(quizProvider(key)).hasData() &&
               s.state().read(quizStatisticManagerProvider(key)).hasData();
    });
    s.runUntil(contentShown(s, "dashboardBody"));
}

PaintFigures pushAndPaint(ScreenSurroundings& s, const std::string& location, std::any argument,
                          const char* bodyName) {
    // The argument moves into push inside the step, which measureFirstPaint runs once.
    return measureFirstPaint(
        s, [&] { s.router().push(location, std::move(argument)); }, contentShown(s, bodyName));
}

PaintFigures openOwnQuestions(ScreenSurroundings& s, int size) {
    const Quiz quiz = shippedQuizWithOwnQuestions(size);
    openDashboard(s, quiz);
    return pushAndPaint(s, "/edit-questions", RouteArguments{{"quizItem", dashboardKey(quiz)}},
                        "editQuestionsBody");
}

PaintFigures filterOwnQuestions(ScreenSurroundings& s, int size) {
    // The list's own figures are dropped; only the key press below is measured.
    openOwnQuestions(s, size);
    auto* filter = s.find<QComboBox>("categoryFilter");
    filter->setFocus();
    // A predicate that never holds lets events run for the full 300 ms, so the list settles before
    // the key press.
    s.runUntil([] { return false; }, std::chrono::milliseconds(300));
    // Any paint of the window counts, since the content is already shown.
    return measureFirstPaint(
        s, [&] { QTest::keyClick(filter, Qt::Key_Down); }, [] { return true; });
}

PaintFigures openHistory(ScreenSurroundings& s, int size) {
    // A quiz without own questions; storeRuns is called with the size before the dashboard opens.
    const Quiz quiz = shippedQuizWithOwnQuestions(0);
    storeRuns(quiz, size);
    openDashboard(s, quiz);
    return pushAndPaint(s, "/view_history", quiz, "historyBody");
}

PaintFigures openStatistics(ScreenSurroundings& s, int size) {
    const Quiz quiz = ownQuiz(size, 9);
    openDashboard(s, quiz);
    // The runs are applied to the engine the dashboard loaded, before the push, so they are in
    // place when the page is pushed.
    applySampleRuns(quiz,
                    *s.state().read(quizStatisticManagerProvider(dashboardKey(quiz))).value());
    return pushAndPaint(s, "/view_statistics", quiz, "statisticsBody");
}

PaintFigures openStartScreen(ScreenSurroundings& s, int size) {
    const Quiz quiz = ownQuiz(size, 9);
    openDashboard(s, quiz);
    return pushAndPaint(s, "/start-quiz", quiz, "startQuizBody");
}

// Hands over the one file it holds without asking.
class HandingPicker final : public FilePicker {
public:
    explicit HandingPicker(PickedFile file) : m_file(std::move(file)) {}
    // Calls the handler at once, inside pickCsvFile, with the held file and an empty second
    // member.
    void pickCsvFile(QWidget*, const Texts&, Handler handler) override { handler({m_file, {}}); }

private:
    PickedFile m_file;
};

PaintFigures showImportReport(ScreenSurroundings& s, int size) {
    const Quiz quiz = shippedQuizWithOwnQuestions(0);
    // The picker goes into the state before the dashboard opens, so the import page's select
    // button reaches it.
    s.state().provide(filePickerProvider,
                      std::shared_ptr<FilePicker>(std::make_shared<HandingPicker>(
                          PickedFile{"rejected-simple.csv", rejectedImportFile(size)})));
    openDashboard(s, quiz);
    s.router().push(
        "/import-questions",
        RouteArguments{
            {"quiz", s.state().read(quizProvider(dashboardKey(quiz))).value()},
            {"quizManager", std::make_shared<QuizManager>(AssetFolder(installedAssetsFolder()),
                                                          AppConfig::instance())}});
    // Clicking select hands over the rejected file; the 300 ms run lets the page take it in before
    // the import click is measured.
    QTest::mouseClick(s.find<PrimaryButton>("selectFileButton")->button(), Qt::LeftButton);
    s.runUntil([] { return false; }, std::chrono::milliseconds(300));
    // Counts as shown once a widget named importReport exists.
    return measureFirstPaint(
        s,
        [&] { QTest::mouseClick(s.find<PrimaryButton>("importButton")->button(), Qt::LeftButton); },
        [&s] { return s.find<QWidget>("importReport") != nullptr; });
}

const std::vector<Scenario>& scenarios() {
    // Built once per process; the parent and the child index the same list, so reordering it
    // renumbers the scenarios on both sides alike.
    static const std::vector<Scenario> all{
        {"own-question list", "own questions", 10000, 300, 50, openOwnQuestions},
        {"training history", "runs", 2000, 300, std::nullopt, openHistory},
        {"statistics page", "questions with statistics", 50000, 300, std::nullopt, openStatistics},
        {"start screen", "questions in 9 categories", 50000, 300, std::nullopt, openStartScreen},
        {"import report", "rejected rows", 100000, 1000, 100, showImportReport},
        {"own-question filter, one key", "own questions", 10000, 100, std::nullopt,
         filterOwnQuestions},
    };
    return all;
}

// The child's side: one measure, printed as "<painted> <ms> <added bytes>".
int measureOne(int argc, char** argv, std::size_t scenario, int size) {
    // The platform is set before QApplication is constructed, which is when Qt picks it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ScreenSurroundings surroundings;
    const PaintFigures figures = scenarios().at(scenario).measure(surroundings, size);
    // The single line the parent parses with fscanf in measureInChild.
    std::printf("%d %.3f %zu\n", figures.painted ? 1 : 0, figures.milliseconds, figures.addedBytes);
    return 0;
}

std::optional<PaintFigures> measureInChild(const std::string& program, std::size_t scenario,
                                           int size) {
    // The program path is single-quoted for the shell, and the child's stderr is discarded, so its
    // output never mixes into what is read.
    const std::string command = "'" + program + "' --scenario " + std::to_string(scenario) + " " +
                                std::to_string(size) + " 2>/dev/null";
    FILE* child = ::popen(command.c_str(), "r");
    if (child == nullptr) {
        return std::nullopt;
    }
    int painted = 0;
    PaintFigures figures;
    const int read =
        std::fscanf(child, "%d %lf %zu", &painted, &figures.milliseconds, &figures.addedBytes);
    // No figures when the child exits nonzero or prints fewer than three fields; report prints
    // that case as did not paint.
    if (::pclose(child) != 0 || read != 3) {
        return std::nullopt;
    }
    figures.painted = painted == 1;
    return figures;
}

std::string goalText(const Scenario& scenario) {
    // Goals are shown truncated to whole numbers: 300 gives "under 300 ms".
    std::string goal = "under " + std::to_string(static_cast<int>(scenario.goalMs)) + " ms";
    if (scenario.goalMiB) {
        goal += ", under " + std::to_string(static_cast<int>(*scenario.goalMiB)) + " MiB added";
    }
    return goal;
}

void report(const Scenario& scenario, const std::optional<PaintFigures>& base,
            const std::optional<PaintFigures>& full) {
    const std::string title =
        std::string(scenario.screen) + ", " + std::to_string(scenario.size) + " " + scenario.items;
    // Either run missing or unpainted marks the scenario missed, without figures.
    if (!base || !full || !base->painted || !full->painted) {
        std::printf("  %-58s  did not paint  %s: MISSED\n", title.c_str(),
                    goalText(scenario).c_str());
        return;
    }
    const double addedMiB = static_cast<double>(full->addedBytes) / kMiB;
    // Both limits are strict, and the memory comes from the full-size run only; for example, 240
    // ms at full size against 40 ms at 100 prints a ratio of 6.0x.
    const bool met =
        full->milliseconds < scenario.goalMs && (!scenario.goalMiB || addedMiB < *scenario.goalMiB);
    std::printf("  %-58s %9.1f ms %8.1f ms %7.1fx %8.1f MiB  %s: %s\n", title.c_str(),
                full->milliseconds, base->milliseconds, full->milliseconds / base->milliseconds,
                addedMiB, goalText(scenario).c_str(), met ? "met" : "MISSED");
}

int measureAll(const std::string& program) {
    std::printf("First full paint after the push, offscreen (the filter: after one key)\n");
    std::printf("  %-58s %12s %11s %8s %12s  goal\n", "screen and data", "first paint", "at 100",
                "ratio", "added");
    for (std::size_t i = 0; i < scenarios().size(); ++i) {
        const Scenario& scenario = scenarios()[i];
        // The base run and the full run each get their own child, the base run first.
        report(scenario, measureInChild(program, i, kBaseSize),
               measureInChild(program, i, scenario.size));
        // Flushed after each scenario so that its row appears before the next children start.
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace
}  // namespace trainer::bench

int main(int argc, char** argv) {
    using namespace trainer::bench;
    // Child mode needs exactly the option, a scenario index and a size; anything else runs all
    // scenarios, passing argv[0] as the program to start again.
    if (argc == 4 && std::string(argv[1]) == "--scenario") {
        return measureOne(argc, argv, std::stoul(argv[2]), std::stoi(argv[3]));
    }
    return measureAll(argv[0]);
}
