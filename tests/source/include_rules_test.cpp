// The house rules of the app layer's folders, read off the includes of every source file: the
// shell and the shared widgets know no screen area, the screen areas meet only through each
// other's route names, and only the program's composition knows every area.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace trainer {
namespace {

namespace fs = std::filesystem;

const fs::path kAppFolder = fs::path(TRAINER_SOURCE_DIR) / "src" / "app";
const std::set<std::string> kScreenAreas = {"authoring", "dashboard", "documents", "pages", "run"};

struct Include {
    std::string file;    // the including file, from src/app
    std::string folder;  // the included file's folder under app/, e.g. "run"
    std::string name;    // the included file's name
};

std::vector<Include> appIncludesOf(const fs::path& file) {
    static const std::regex appInclude(R"re(^\s*#\s*include\s+"app/([a-z_]+)/([^"]+)")re");
    std::vector<Include> includes;
    std::ifstream in(file);
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, match, appInclude)) {
            includes.push_back(
                {fs::relative(file, kAppFolder).string(), match[1].str(), match[2].str()});
        }
    }
    return includes;
}

std::vector<Include> includesFrom(const std::string& folder) {
    std::vector<Include> includes;
    for (const auto& entry : fs::recursive_directory_iterator(kAppFolder / folder)) {
        const auto extension = entry.path().extension();
        if (extension == ".h" || extension == ".cpp") {
            for (Include include : appIncludesOf(entry.path())) {
                includes.push_back(std::move(include));
            }
        }
    }
    return includes;
}

bool isRouteNames(const Include& include) {
    return include.name.ends_with("_routes.h");
}

// Lists the includes that break a rule, one per line, so a failure names them all.
template <class Breaks>
std::string broken(const std::string& folder, Breaks breaks) {
    std::string lines;
    for (const Include& include : includesFrom(folder)) {
        if (breaks(include)) {
            lines += include.file + " includes app/" + include.folder + "/" + include.name + "\n";
        }
    }
    return lines;
}

TEST(IncludeRules, TheShellAndTheSharedWidgetsKnowNoScreenAreaAndNotTheComposition) {
    for (const std::string folder : {"shell", "widgets"}) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(broken(folder,
                         [](const Include& include) {
                             return kScreenAreas.contains(include.folder) ||
                                    include.folder == "main";
                         }),
                  "");
    }
}

TEST(IncludeRules, ScreenAreasMeetOnlyThroughRouteNames) {
    for (const std::string& area : kScreenAreas) {
        SCOPED_TRACE(area);
        EXPECT_EQ(broken(area,
                         [&area](const Include& include) {
                             const bool otherArea =
                                 kScreenAreas.contains(include.folder) && include.folder != area;
                             return include.folder == "main" ||
                                    (otherArea && !isRouteNames(include));
                         }),
                  "");
    }
}

TEST(IncludeRules, TheRuleSeesTheIncludesOfEveryArea) {
    // Guards the rules above against a path that finds no file.
    for (const std::string& area : kScreenAreas) {
        EXPECT_FALSE(includesFrom(area).empty()) << area;
    }
}

}  // namespace
}  // namespace trainer
