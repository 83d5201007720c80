/*
 * Runs the built asset_art tool as a child process on the checked-in art sources and a temporary
 * assets folder, then checks its exit code and the files it leaves. With the outlines present it
 * must produce a mind-map SVG and a cheat-sheet PDF for each language and one PNG per picture;
 * without them it must fail and create no images folder.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>

#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using testing::TemporaryFolder;

const std::filesystem::path kSources = std::filesystem::path(TRAINER_SOURCE_DIR);

int runTool(const std::string& arguments) {
    // The offscreen Qt platform lets the tool paint without a display; its output is discarded, so
    // only the exit status reaches the test.
    const std::string command = "QT_QPA_PLATFORM=offscreen " + std::string(TRAINER_BUILD_BIN_DIR) +
                                "/asset_art " + arguments + " >/dev/null 2>&1";
    // WEXITSTATUS extracts the child's exit code from the status std::system returns, so 0, 1 and
    // 2 can be compared directly.
    return WEXITSTATUS(std::system(command.c_str()));
}

// An assets folder holding only the mind-map outlines, the tool's one input from the assets.
std::filesystem::path assetsWithOutlines(const TemporaryFolder& folder) {
    const auto quizData = folder.path() / "assets" / "data" / "quizzes" / "quiz_data";
    std::filesystem::create_directories(quizData);
    for (const char* language : {"en", "de"}) {
        const std::string outline = std::string("NetworkingEssentials-") + language + "-mindmap.mm";
        std::filesystem::copy_file(kSources / "assets/data/quizzes/quiz_data" / outline,
                                   quizData / outline);
    }
    return folder.path() / "assets";
}

TEST(AssetArt, DrawsEveryPictureAndDocumentFromItsSources) {
    const TemporaryFolder folder;
    const auto assets = assetsWithOutlines(folder);

    // Both paths are single-quoted so that a path with spaces reaches the tool as one argument.
    ASSERT_EQ(runTool("'" + (kSources / "tools/asset_art/sources").string() + "' '" +
                      assets.string() + "'"),
              0);

    for (const char* language : {"en", "de"}) {
        const std::string prefix = std::string("NetworkingEssentials-") + language + "-";
        for (const std::string document : {"mindmap.svg", "cheat-sheet.pdf"}) {
            const auto file = assets / "data/quizzes/quiz_data" / (prefix + document);
            // Requires more than 1000 bytes, not just that the file exists.
            EXPECT_GT(std::filesystem::file_size(file), 1000u) << file;
        }
    }
    for (const std::string picture : {"flashcards", "ports", "studyguide", "cheatsheet", "mindmap",
                                      "bonusquestions", "esterby"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(assets / "images" / (picture + ".png")))
            << picture;
    }
}

TEST(AssetArt, FailsWithoutItsInputsAndShowsUsageForWrongArguments) {
    const TemporaryFolder folder;
    // Without the outlines copied in, the tool exits with 1 and creates no images folder.
    EXPECT_EQ(runTool("'" + (kSources / "tools/asset_art/sources").string() + "' '" +
                      folder.path().string() + "'"),
              1);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "images"));
    // No arguments, or only one, exit with 2.
    EXPECT_EQ(runTool(""), 2);
    EXPECT_EQ(runTool("only-one"), 2);
}

}  // namespace
}  // namespace trainer
