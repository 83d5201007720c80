// The pages after a run: the results of a stored run and of hand-made records, the detail of an
// answer with its favourite mark, a question deleted since the run, and the explanation page
// with its expanded references, its picture and its links.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/run/result_detail_screen.h"
#include "app/run/results_screen.h"
#include "app/run/run_routes.h"
#include "app/run/show_explanation_screen.h"
#include "app/widgets/card.h"
#include "app/widgets/glyph_label.h"
#include "app/widgets/icon_button.h"
#include "domain/training/quiz_statistic_manager.h"
#include "state/quiz_statistic_provider.h"
#include "tests/app/run/run_fixture.h"
#include "tests/app/support/recorded_runs.h"
#include "tests/support/failing_saves.h"
#include "tests/support/state_wait.h"

namespace trainer {
namespace {

// Reads the whole file in binary mode so that the tests can compare its bytes before and after a
// step. A file that cannot be opened gives an empty string.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Fixture for the results and answer-detail pages. Each open helper pushes its route over whatever
// page is already shown, then settles the event loop so the new page exists before the test looks
// it up.
class ResultsFixture : public testing::RunFixture {
protected:
    // The source string goes into the route argument unchanged. The stored-run test keeps the
    // default, while the summary cases pass "quiz".
    void openResults(const QuizResult& result, const std::string& source = "history") {
        router.push("/quiz-result", ResultsRouteArgument{quiz, result, statistics, source});
        settle();
    }
    void openDetail(const QuestionResult& result) {
        router.push("/result-detail", ResultDetailRouteArgument{quiz, result});
        settle();
    }
    QString label(const char* name) const { return find<QLabel>(name)->text(); }
    // A score line is a widget named after the score part, and its number is the child label
    // "scoreLineValue" inside it. The lookup only works once the breakdown is open.
    QString scoreValue(const char* line) const {
        return find<QWidget>(line)->findChild<QLabel*>("scoreLineValue")->text();
    }
    // The file name is fixed, so it points at this quiz's statistics only while the quiz's id is
    // the one in the name.
    std::filesystem::path statisticsFile() const {
        return documents.resultsPath() / "quiz_41_questions.json";
    }

    // Tests that need another quiz assign this member before the statistics or any page read it.
    Quiz quiz = testing::codeQuiz({6});
};

TEST_F(ResultsFixture, AStoredRunShowsItsFiguresScoreAndRowsAndChangesNoStatistic) {
    provideStatistics(quiz);
    // The five answers give 3 correct of 5. That is 60%, below the 70% pass mark, hence the "Not
    // passed" banner. Five rows at 10.0 s each add up to the 50 s of "Completed in 0:00:50".
    const QuizResult run =
        testing::recordRun(quiz, {true, false, true, true, false}, *statistics, *clock);
    // Taken before the page opens, so the final comparison proves that viewing a stored run writes
    // nothing to the statistics file.
    const std::string before = contentOf(statisticsFile());
    // Placing the start page underneath lets the test check that the back arrow returns to it.
    router.go("/start-quiz", quiz);
    openResults(run);
    ASSERT_NE(qobject_cast<ResultsScreen*>(currentPage()), nullptr);
    EXPECT_EQ(find<CustomAppBar>("customAppBar")->title(), "Results");
    EXPECT_EQ(label("passBannerText"), "Not passed: the pass mark is 70%");
    EXPECT_EQ(label("correctOutOf"), "Correct: 3 of 5 in the run (60%) · Answered: 5");
    EXPECT_EQ(label("completedIn"), "Completed in 0:00:50");
    // Until the toggle is clicked, the score parts do not exist as widgets, which is why find
    // returns null here.
    EXPECT_EQ(find<QWidget>("baseScore"), nullptr) << "the breakdown starts folded";
    click(find<QPushButton>("scoreBreakdownToggle"));
    settle();
    // In this run the three correct answers give a base score of +30.
    EXPECT_EQ(scoreValue("baseScore"), "+30");
    EXPECT_EQ(label("totalScore"), QString::number(run.quizScore->total()));
    saveScreenshots("results");

    for (std::size_t i = 0; i < 5; ++i) {
        auto* row = find<TappableCard>(("resultRow_" + std::to_string(i)).c_str());
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->findChild<QLabel*>("resultTime")->text(), "Time: 10.0 s");
        // Each row's accessible description follows the stored answer, so rows 1 and 4 read as not
        // answered correctly.
        EXPECT_EQ(row->accessibleDescription(), run.questionsInSession[i].answeredCorrectly
                                                    ? "Answered correctly"
                                                    : "Not answered correctly");
    }
    click(find<TappableCard>("resultRow_1"));
    settle();
    EXPECT_EQ(router.location(), "/result-detail");
    // The pushed route argument must hold the same question result as row 1 of the run, so the
    // detail page shows the answer that was tapped.
    const auto& [detailQuiz, detailResult] =
        *std::any_cast<ResultDetailRouteArgument>(&router.currentArgument());
    EXPECT_EQ(detailResult, run.questionsInSession[1]);
    // The detail is popped first, so the back arrow tested next belongs to the results page.
    router.pop();
    settle();
    click(find<CustomAppBar>("customAppBar")->backButton());
    settle();
    EXPECT_EQ(router.location(), "/start-quiz");
    EXPECT_EQ(contentOf(statisticsFile()), before);
}

// Space opens and folds the breakdown in place: the focus and the view stay on the toggle, so a
// second Space folds it again instead of pressing the back arrow.
TEST_F(ResultsFixture, SpaceOnTheBreakdownToggleKeepsTheFocusOnItAndItInView) {
    // The quiz is replaced before the statistics are provided, so both see twelve questions. The
    // 800 by 600 window fixes the view that the visibility check measures against.
    quiz = testing::codeQuiz({12});
    provideStatistics(quiz);
    const QuizResult run =
        testing::recordRun(quiz, std::vector<bool>(12, true), *statistics, *clock);
    host.resize(800, 600);
    router.go("/start-quiz", quiz);
    openResults(run);
    // Key events go to the focus widget only in an active window, so the test waits for activation
    // before setting the focus.
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host, testing::kStateWaitMilliseconds));
    find<QPushButton>("scoreBreakdownToggle")->setFocus(Qt::TabFocusReason);
    // The first pass opens the breakdown and the second folds it. The focus must still be on the
    // toggle for the second Space to reach it.
    for (const bool opened : {true, false}) {
        SCOPED_TRACE(opened ? "opened" : "folded");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        settle();
        ASSERT_EQ(router.location(), "/quiz-result");
        EXPECT_EQ(qobject_cast<ResultsScreen*>(currentPage())->scoreDetailsExpanded(), opened);
        // The toggle is looked up anew on each pass and compared with the focus widget, so a
        // toggle rebuilt while the page changes must still hold the focus.
        auto* toggle = find<QPushButton>("scoreBreakdownToggle");
        ASSERT_EQ(QApplication::focusWidget(), toggle)
            << QApplication::focusWidget()->objectName().toStdString() << " holds the focus";
        // The visible region's bounding box equals the full rect only when no part of the toggle
        // is clipped or scrolled out of view.
        EXPECT_EQ(toggle->visibleRegion().boundingRect(), toggle->rect()) << "wholly in view";
        if (opened) {
            saveScreenshots("results-breakdown-toggle-focused");
            EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>("scoreBreakdownToggle"))
                << "the theme's rebuild keeps the focus";
        }
    }
}

// One parameter row for the summary test. The name is what PrintTo and the generated test name
// show.
struct SummaryCase {
    const char* name;
    QuizResult result;
    QString correctLine;
    QString banner;  // empty: none
    // When false, the result carries no score, and the page must then have no breakdown toggle at
    // all.
    bool hasBreakdown;
    QString streakValue;

    friend void PrintTo(const SummaryCase& c, std::ostream* out) { *out << c.name; }
};

// Builds a result with no question rows. Its 83 seconds are what the test expects as "Completed in
// 0:01:23".
QuizResult summaryOf(int correct, int answered, int total, double passMark, bool passed,
                     std::optional<QuizScore> score) {
    return {.id = testing::kCodeQuizId,
            .passed = passed,
            .timeNeeded = 83,
            .totalQuestionsInSession = total,
            .percentageToPass = passMark,
            .correctCount = correct,
            .answeredCount = answered,
            .quizScore = std::move(score)};
}

class ResultsSummary : public ResultsFixture, public ::testing::WithParamInterface<SummaryCase> {};

// The share is taken over all questions in the run, not the answered ones. In the first case, 4 of
// 10 gives 40% although 6 were answered.
TEST_P(ResultsSummary, ShowsTheShareOfAllQuestionsTheBannerAndTheScore) {
    const SummaryCase& c = GetParam();
    provideStatistics(quiz);
    openResults(c.result, "quiz");
    EXPECT_EQ(label("correctOutOf"), c.correctLine);
    EXPECT_EQ(label("completedIn"), "Completed in 0:01:23");
    auto* banner = find<QLabel>("passBannerText");
    // A missing banner label reads as an empty string, which is why an empty banner in the cases
    // stands for no banner.
    EXPECT_EQ(banner ? banner->text() : QString(), c.banner);
    auto* toggle = find<QPushButton>("scoreBreakdownToggle");
    ASSERT_EQ(toggle != nullptr, c.hasBreakdown);
    if (toggle) {
        click(toggle);
        settle();
        EXPECT_EQ(scoreValue("streakBonus"), c.streakValue);
    }
}

// In NegativeBonus the run passed with a pass mark of 0, yet no banner shows, and the bonus reads
// "-3". PassedWithARoundedMark with 72.6% shows only "Passed". NothingAnswered shows 0% for 0 of 0
// and, having no score, no toggle.
INSTANTIATE_TEST_SUITE_P(
    Records, ResultsSummary,
    ::testing::Values(
        SummaryCase{"SixOfTenAnsweredFourRight",
                    summaryOf(4, 6, 10, 70.0, false, QuizScore{.baseScore = 40}),
                    "Correct: 4 of 10 in the run (40%) · Answered: 6",
                    "Not passed: the pass mark is 70%", true, "+0"},
        SummaryCase{"PassedWithARoundedMark", summaryOf(9, 10, 10, 72.6, true, QuizScore{}),
                    "Correct: 9 of 10 in the run (90%) · Answered: 10", "Passed", true, "+0"},
        SummaryCase{"NegativeBonus",
                    summaryOf(1, 1, 1, 0.0, true, QuizScore{.baseScore = 10, .streakBonus = -3}),
                    "Correct: 1 of 1 in the run (100%) · Answered: 1", "", true, "-3"},
        SummaryCase{"NothingAnswered", summaryOf(0, 0, 0, 0.0, false, std::nullopt),
                    "Correct: 0 of 0 in the run (0%) · Answered: 0", "", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultsFixture, TheDetailMarksTheAnswersAndSavesTheFavourite) {
    provideStatistics(quiz);
    // Question 101 was answered with answer 2 while answer 1 is right. The page should therefore
    // mark 1 as correct but not chosen, mark 2 as wrong and chosen, and leave 3 unmarked.
    const QuestionResult result{
        .questionId = 101, .givenAnswerIds = {2}, .previewText = "Which signal is number 101?"};
    router.go("/start-quiz", quiz);
    openDetail(result);
    ASSERT_NE(qobject_cast<ResultDetailScreen*>(currentPage()), nullptr);
    EXPECT_EQ(find<CustomAppBar>("customAppBar")->title(), "Answer details");
    EXPECT_EQ(label("questionText"), "Which signal is number 101?");
    auto* right = find<Card>("answer_1");
    auto* chosen = find<Card>("answer_2");
    auto* other = find<Card>("answer_3");
    EXPECT_NE(right->findChild<GlyphLabel*>("correctMark"), nullptr);
    EXPECT_EQ(right->accessibleDescription(), "Correct answer, not chosen");
    EXPECT_NE(chosen->findChild<GlyphLabel*>("wrongMark"), nullptr);
    EXPECT_EQ(chosen->accessibleDescription(), "Wrong answer, chosen");
    EXPECT_TRUE(
        chosen->findChild<QLabel*>("answerText")->styleSheet().contains("font-weight: 700"));
    EXPECT_EQ(other->findChild<GlyphLabel*>(), nullptr);
    EXPECT_FALSE(find<IconButton>("explanationButton")->isVisible()) << "explanation id 0";
    saveScreenshots("result-detail");

    // One click flips the tooltip, the in-memory mark and the stored file. The file is searched
    // for the compact JSON text of the mark.
    auto* favourite = find<IconButton>("favoriteButton");
    EXPECT_EQ(favourite->toolTip(), "Add to favourites");
    click(favourite);
    EXPECT_EQ(favourite->toolTip(), "Remove from favourites");
    EXPECT_TRUE(statistics->isFavorite(101));
    EXPECT_NE(contentOf(statisticsFile()).find("\"isFavorite\":true"), std::string::npos);
}

TEST_F(ResultsFixture, AFavouriteTheStatisticsCannotTakeStaysAsItWasAndSaysSo) {
    // The statistics are built from a copy of the quiz without its first question. They therefore
    // have no entry for question 101 and cannot take its favourite mark.
    Quiz known = quiz;
    known.questions.erase(known.questions.begin());
    provideStatistics(known);
    openDetail({.questionId = 101, .givenAnswerIds = {1}, .answeredCorrectly = true});
    auto* favourite = find<IconButton>("favoriteButton");
    click(favourite);
    // After the failed save the tooltip still offers to add, so the heart shows the unchanged
    // mark, and exactly one bottom message reports the failure.
    EXPECT_EQ(favourite->toolTip(), "Add to favourites");
    EXPECT_EQ(bottomMessages(), QStringList{"The favourite mark could not be saved."});
}

// Each parameter picks which step of the save fails while the favourite is clicked.
class FavouriteWhoseSaveFails : public ResultsFixture,
                                public ::testing::WithParamInterface<testing::SaveFailure> {};

// The heart shows the mark that the next start reads, and the message says which way it went.
TEST_P(FavouriteWhoseSaveFails, ShowsTheMarkThatTheFileHolds) {
    provideStatistics(quiz);
    openDetail({.questionId = 101, .givenAnswerIds = {1}, .answeredCorrectly = true});
    auto* favourite = find<IconButton>("favoriteButton");
    {
        // The failure lasts only for this scope, so the reading of the file below is not affected.
        const testing::FailingSaves failing(GetParam());
        click(favourite);
    }

    // A new manager reads the statistics from disk, so stored is what a fresh start of the program
    // would see.
    QuizStatisticManager fresh(quiz.questions, quiz.id,
                               state.read(statisticsEnvironmentProvider).value());
    fresh.initializeStatistics();
    const bool stored = fresh.isFavorite(101);
    // With folderNotSynced the file was still written, so the mark is read back. With
    // fileNotReplaced it is not.
    EXPECT_EQ(stored, GetParam() == testing::SaveFailure::folderNotSynced);
    EXPECT_EQ(statistics->isFavorite(101), stored);
    EXPECT_EQ(favourite->toolTip(), stored ? "Remove from favourites" : "Add to favourites");
    EXPECT_EQ(bottomMessages(),
              QStringList{stored ? "The favourite mark was changed, but it may not have been "
                                   "stored safely."
                                 : "The favourite mark could not be saved."});
    if (stored) {
        saveScreenshots("result-detail-favourite-not-durable");
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, FavouriteWhoseSaveFails,
                         ::testing::Values(testing::SaveFailure::fileNotReplaced,
                                           testing::SaveFailure::folderNotSynced),
                         [](const auto& info) { return testing::nameOf(info.param); });

// Question 10007 is not in the quiz. The page should show only the preview stored with the result
// and a notice, with no favourite, explanation or answer widgets.
TEST_F(ResultsFixture, TheDetailOfADeletedQuestionShowsItsPreviewAndSaysSo) {
    provideStatistics(quiz);
    openDetail({.questionId = 10007, .givenAnswerIds = {1}, .previewText = "Which lamp is..."});
    EXPECT_EQ(label("questionPreview"), "Which lamp is...");
    EXPECT_EQ(label("questionUnavailable"), "This question is no longer part of the quiz.");
    EXPECT_EQ(find<IconButton>("favoriteButton"), nullptr);
    EXPECT_EQ(find<IconButton>("explanationButton"), nullptr);
    EXPECT_EQ(find<Card>("answer_1"), nullptr);
}

TEST_F(ResultsFixture, TheDetailOpensTheExplanationOrThePlaceholder) {
    // Question 0 points at explanation 7, which exists, and question 1 at 8, which the quiz lacks.
    // So the second click must open the placeholder.
    quiz.explanations = {{.id = 7, .name = "Flag signals", .text = "Flags speak by colour."}};
    quiz.questions.edit(0).explanationId = 7;
    quiz.questions.edit(1).explanationId = 8;
    provideStatistics(quiz);
    openDetail({.questionId = 101, .givenAnswerIds = {1}});
    click(find<IconButton>("explanationButton"));
    EXPECT_EQ(std::get<0>(*std::any_cast<ExplanationRouteArgument>(&router.currentArgument())).name,
              "Flag signals");
    // Popping the explanation returns to the first detail page before the second detail is pushed
    // over it.
    router.pop();
    settle();
    openDetail({.questionId = 102, .givenAnswerIds = {1}});
    click(find<IconButton>("explanationButton"));
    const Explanation placeholder =
        std::get<0>(*std::any_cast<ExplanationRouteArgument>(&router.currentArgument()));
    EXPECT_EQ(placeholder.id, 0);
    EXPECT_EQ(placeholder.name, "");
    EXPECT_EQ(placeholder.text, "No explanation available");
    EXPECT_FALSE(placeholder.imagename.has_value());
}

// Fixture for the explanation page alone. The glossary passed with each explanation is where
// references in the text are looked up by their ref.
class ExplanationPageTest : public testing::ScreenFixture {
protected:
    ShowExplanationScreen* open(Explanation explanation) {
        router.push("/explanation", ExplanationRouteArgument{std::move(explanation), glossary});
        settle();
        return qobject_cast<ShowExplanationScreen*>(currentPage());
    }
    // Clicks the link whose text is the anchor's, as a learner would.
    void clickLink(QTextBrowser* view, const QString& anchorText) {
        // find selects the first match of the anchor's text in the document.
        QTextCursor cursor = view->document()->find(anchorText);
        ASSERT_FALSE(cursor.isNull()) << anchorText.toStdString();
        // Moving one character past the start puts the click point inside the link rather than on
        // its edge, where it could land on the text before it.
        cursor.setPosition(cursor.selectionStart() + 1);
        // cursorRect is in viewport coordinates, so the click goes to the viewport.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cursorRect(cursor).center());
    }

    // Entries 11 and 12 have the refs "hub" and "switch" that the test markup names. "bridge" has
    // no entry.
    std::vector<Explanation> glossary{
        {.id = 11,
         .name = "Hub",
         .text = "A hub repeats every frame on all ports.",
         .ref = "hub",
         .inGlossar = true},
        {.id = 12,
         .name = "Switch",
         .text = "A switch learns where each address lives.",
         .ref = "switch",
         .inGlossar = true},
    };
};

TEST_F(ExplanationPageTest, ExpandsTheGlossaryReferencesAndShowsThePicture) {
    // Opened from another page, as it always is.
    router.go("/explanation", ExplanationRouteArgument{{.id = 1, .text = "Start."}, glossary});
    // The [a]…[ea] pairs name glossary refs and are replaced by the entries' texts. "bridge" has
    // none and shows a not-found note. [b]…[eb] comes out bold, checked as font-weight:700 in the
    // HTML.
    ShowExplanationScreen* page = open(
        {.id = 3,
         .name = "Hubs and switches",
         .text = "Compare: [a]hub[ea] [a]switch[ea][br]Not known: [a]bridge[ea]. [b]Learn[eb] it.",
         .imagename = "esterby.png"});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(find<CustomAppBar>("customAppBar")->title(), "Explanation");
    EXPECT_EQ(find<QLabel>("explanationName")->text(), "Hubs and switches");
    const QString shown = page->textView()->toPlainText();
    EXPECT_TRUE(shown.contains("A hub repeats every frame on all ports.")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("A switch learns where each address lives."));
    EXPECT_TRUE(shown.contains("[Reference Not Found: bridge]"));
    EXPECT_TRUE(page->textView()->toHtml().contains("font-weight:700"));
    // The picture label exists, so the page has to find the image file named here.
    EXPECT_NE(find<QLabel>("explanationImage"), nullptr);
    saveScreenshots("explanation");
}

TEST_F(ExplanationPageTest, AnUnnamedExplanationHasNoHeadingAndAMissingPictureShowsTheMark) {
    // An explanation without a name gets no heading label at all, not an empty one.
    open({.id = 4, .text = "Plain words.", .imagename = "no-such-picture.png"});
    EXPECT_EQ(find<QLabel>("explanationName"), nullptr);
    EXPECT_NE(find<GlyphLabel>("explanationImageMissing"), nullptr);
    router.pop();
    // A name that climbs out with ".." is treated like a missing picture, so the missing mark
    // shows.
    open({.id = 5, .text = "Plain words.", .imagename = "../translations/en.json"});
    EXPECT_NE(find<GlyphLabel>("explanationImageMissing"), nullptr) << "no way out of the images";
    router.pop();
    // Without an image name, the page shows neither the picture nor the missing mark.
    open({.id = 6, .text = "Plain words."});
    EXPECT_EQ(find<GlyphLabel>("explanationImageMissing"), nullptr);
    EXPECT_EQ(find<QLabel>("explanationImage"), nullptr);
}

TEST_F(ExplanationPageTest, OnlyWebAndMailLinksLeaveTheProgram) {
    ShowExplanationScreen* page =
        open({.id = 7,
              .text = "<a href=\"https://example.org/switching\">Read more</a> or "
                      "<a href=\"file:///etc/hosts\">local file</a> or "
                      "<a href=\"mailto:tutor@example.org\">ask</a>."});
    // The three clicks go to a web link, a local file and a mail address. Only the first and third
    // reach the link recorder, in click order, and nothing reaches its file list.
    clickLink(page->textView(), "Read more");
    clickLink(page->textView(), "local file");
    clickLink(page->textView(), "ask");
    ASSERT_EQ(links->links.size(), 2u);
    EXPECT_EQ(links->links[0], QUrl("https://example.org/switching"));
    EXPECT_EQ(links->links[1], QUrl("mailto:tutor@example.org"));
    EXPECT_TRUE(links->files.empty());
    // A clicked link neither changes the route nor replaces the text in the view.
    EXPECT_EQ(router.location(), "/explanation") << "the page stays as it was";
    EXPECT_TRUE(page->textView()->toPlainText().contains("Read more"));
}

}  // namespace
}  // namespace trainer
