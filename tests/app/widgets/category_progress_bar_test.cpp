/*
 * Checks how CategoryProgressBar shares its width among the four status parts and how it draws
 * them. performanceOf builds a CategoryPerformance from counts. colourRun counts, in one row of
 * the grabbed image, the pixels that exactly match each of the bar's four colours, in the same
 * order as the weights.
 */
#include "app/widgets/category_progress_bar.h"

#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <vector>

namespace trainer {
namespace {

// Rates are the counts over their total; the wrong rate includes the forgotten questions, as the
// bar's red part does.
CategoryPerformance performanceOf(int correct, int wrong, int forgotten, int unanswered) {
    const int total = correct + wrong + forgotten + unanswered;
    return {.categoryId = 1,
            .totalQuestions = total,
            .correctCount = correct,
            .incorrectCount = wrong,
            .forgottenCount = forgotten,
            .unansweredCount = unanswered,
            .correctRate = static_cast<double>(correct) / total,
            .wrongRate = static_cast<double>(wrong + forgotten) / total,
            .forgottenRate = static_cast<double>(forgotten) / total,
            .newRate = static_cast<double>(unanswered) / total};
}

// Pixels of each status colour in one row of the grabbed bar.
std::array<int, 4> colourRun(const QImage& image, int y) {
    std::array<int, 4> counts{};
    for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, y);
        for (std::size_t i = 0; i < counts.size(); ++i) {
            // Only exact colour matches count, so pixels at the rounded corners that match no
            // colour add to no part.
            counts[i] += pixel == CategoryProgressBar::colours()[i].rgba() ? 1 : 0;
        }
    }
    return counts;
}

TEST(CategoryProgressBar, PartsTakeTheirWeightsShareOfTheWidth) {
    struct Case {
        const char* name;
        CategoryPerformance performance;
        int width;
        std::array<int, 4> weights;
        std::array<int, 4> pixels;
    };
    // The pixels are each weight's share of the width: 200 × 25 / 125 = 40 and 200 × 50 / 125 =
    // 80. With thirds, 100 / 3 is cut to 33, and 198 × 33 / 99 = 66.
    const std::vector<Case> cases = {
        // Forgotten questions count in the red part too, so the weights add up to 125.
        {"one of each status", performanceOf(1, 1, 1, 1), 200, {25, 50, 25, 25}, {40, 80, 40, 40}},
        {"thirds are cut, not rounded",
         performanceOf(1, 1, 0, 1),
         198,
         {33, 33, 0, 33},
         {66, 66, 0, 66}},
        {"all correct", performanceOf(3, 0, 0, 0), 150, {100, 0, 0, 0}, {150, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CategoryProgressBar bar(c.performance, 24);
        bar.resize(c.width, bar.sizeHint().height());
        const QImage image = bar.grab().toImage();

        EXPECT_EQ(CategoryProgressBar::weights(c.performance), c.weights) << c.name;
        // The bar is 24 high and the image 4 rows taller. Row 2 lies in the space above the bar,
        // and row 4 + 12 lies halfway down the bar.
        EXPECT_EQ(image.height(), 28) << c.name;
        EXPECT_EQ(colourRun(image, 4 + 12), c.pixels) << c.name;
        EXPECT_EQ(colourRun(image, 2), (std::array<int, 4>{})) << c.name << ": space above";
    }
}

TEST(CategoryProgressBar, CornersAreRoundedAndTheStartScreenBarIsEightHigh) {
    CategoryProgressBar bar(performanceOf(1, 0, 0, 1));
    bar.resize(100, bar.sizeHint().height());
    const QImage image = bar.grab().toImage();

    EXPECT_EQ(bar.barHeight(), 8);
    EXPECT_EQ(image.height(), 12);
    // With half correct and half new at width 100, the new part starts at x = 50. The pixel at (0,
    // 4) is cut by the rounded corner, while (2, 8), lower and further in, already has the correct
    // colour.
    EXPECT_EQ(image.pixel(50, 8), CategoryProgressBar::colours()[3].rgba());
    EXPECT_NE(image.pixel(0, 4), CategoryProgressBar::colours()[0].rgba()) << "top-left corner";
    EXPECT_EQ(image.pixel(2, 8), CategoryProgressBar::colours()[0].rgba());
}

}  // namespace
}  // namespace trainer
