// Every push button of the app is one that Enter presses: the screens make no plain Qt push or
// tool button, which would take only Space outside a dialog.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace trainer {
namespace {

namespace fs = std::filesystem;

const fs::path kAppFolder = fs::path(TRAINER_SOURCE_DIR) / "src" / "app";

// The two types that give Qt's buttons the keys; only they may name Qt's own.
bool isButtonType(const fs::path& file) {
    const std::string stem = file.stem().string();
    return file.parent_path().filename() == "widgets" &&
           (stem == "push_button" || stem == "icon_button");
}

TEST(ButtonTypes, TheAppMakesNoPlainQtButton) {
    static const std::regex plainButton(R"((new|public)\s+Q(PushButton|ToolButton)\b)");
    std::string found;
    for (const auto& entry : fs::recursive_directory_iterator(kAppFolder)) {
        const auto extension = entry.path().extension();
        if ((extension != ".h" && extension != ".cpp") || isButtonType(entry.path())) {
            continue;
        }
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (std::regex_search(line, plainButton)) {
                found += fs::relative(entry.path(), kAppFolder).string() + ":" +
                         std::to_string(number) + ": " + line + "\n";
            }
        }
    }
    EXPECT_EQ(found, "") << "use PushButton or IconButton (app/widgets)";
}

}  // namespace
}  // namespace trainer
