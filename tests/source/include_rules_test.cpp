// The house rules of the layers' folders, read off the includes of every source file: the app's
// shell and shared widgets know no screen area, the screen areas meet only through each other's
// route names, and only the program's composition knows every area; the domain's quiz content
// stands below the authoring that writes it.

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

const std::set<std::string> kScreenAreas = {"authoring", "dashboard", "documents", "pages", "run"};

struct Include {
    std::string file;    // the including file, from src/<layer>
    std::string folder;  // the included file's folder under the layer, e.g. "run"
    std::string name;    // the included file's name
};

fs::path layerFolder(const std::string& layer) {
    return fs::path(TRAINER_SOURCE_DIR) / "src" / layer;
}

// The file's includes of the layer's own files.
std::vector<Include> layerIncludesOf(const std::string& layer, const fs::path& file) {
    const std::regex layerInclude(R"re(^\s*#\s*include\s+")re" + layer +
                                  R"re(/([a-z_]+)/([^"]+)")re");
    std::vector<Include> includes;
    std::ifstream in(file);
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, match, layerInclude)) {
            includes.push_back(
                {fs::relative(file, layerFolder(layer)).string(), match[1].str(), match[2].str()});
        }
    }
    return includes;
}

std::vector<Include> includesFrom(const std::string& folder, const std::string& layer = "app") {
    std::vector<Include> includes;
    for (const auto& entry : fs::recursive_directory_iterator(layerFolder(layer) / folder)) {
        const auto extension = entry.path().extension();
        if (extension == ".h" || extension == ".cpp") {
            for (Include include : layerIncludesOf(layer, entry.path())) {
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
std::string broken(const std::string& folder, Breaks breaks, const std::string& layer = "app") {
    std::string lines;
    for (const Include& include : includesFrom(folder, layer)) {
        if (breaks(include)) {
            lines += include.file + " includes " + layer + "/" + include.folder + "/" +
                     include.name + "\n";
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

TEST(IncludeRules, TheQuizContentIncludesNothingOfTheAuthoringThatWritesIt) {
    EXPECT_EQ(broken(
                  "content", [](const Include& include) { return include.folder == "authoring"; },
                  "domain"),
              "");
}

TEST(IncludeRules, TheRuleSeesTheIncludesOfEveryArea) {
    // Guards the rules above against a path that finds no file.
    for (const std::string& area : kScreenAreas) {
        EXPECT_FALSE(includesFrom(area).empty()) << area;
    }
    EXPECT_FALSE(includesFrom("content", "domain").empty());
    EXPECT_FALSE(includesFrom("authoring", "domain").empty());
}

}  // namespace
}  // namespace trainer
