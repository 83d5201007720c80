// scripts/install-deps on a machine that lacks every package: what it asks apt-get for, and with
// which environment, as an ordinary user (through sudo) and as root. The system's tools are
// stood in for by small scripts first on PATH; the stand-in sudo starts its command with a fresh
// environment, as the real one does.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using testing::TemporaryFolder;

struct InstallRun {
    int exitCode;
    std::vector<std::string> aptCalls;  // each "DEBIAN_FRONTEND=<value> <arguments>"
};

class InstallDeps : public ::testing::Test {
protected:
    void tool(const std::string& name, const std::string& body) const {
        const auto path = folder.write("bin/" + name, "#!/bin/sh\n" + body + "\n");
        ::chmod(path.c_str(), 0755);
    }

    // Runs the script with the user id the stand-in `id -u` reports.
    InstallRun run(int userId) const {
        const std::string log = (folder.path() / "apt.log").string();
        tool("dpkg-query", "exit 1");
        tool("id", "echo " + std::to_string(userId));
        tool("apt-get", "echo \"DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-} $*\" >> '" + log + "'");
        if (userId == 0) {
            tool("sudo", "echo sudo called as root >&2; exit 1");
        } else {
            // Keeps only the settings given before the command, as sudo's env_reset does.
            tool("sudo",
                 "settings=''\n"
                 "while [ \"${1#*=}\" != \"$1\" ]; do settings=\"$settings $1\"; shift; done\n"
                 "exec env -i PATH=\"$PATH\" $settings \"$@\"");
        }
        const std::string command = "PATH='" + (folder.path() / "bin").string() +
                                    ":/usr/bin:/bin' bash '" + TRAINER_SOURCE_DIR +
                                    "/scripts/install-deps' >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        std::vector<std::string> calls;
        std::istringstream lines(std::filesystem::exists(log) ? folder.read("apt.log") : "");
        for (std::string line; std::getline(lines, line);) {
            calls.push_back(line);
        }
        return {WEXITSTATUS(status), calls};
    }

    TemporaryFolder folder;
};

TEST_F(InstallDeps, AptGetRunsNonInteractiveThroughSudoAndAsRoot) {
    for (const int userId : {1000, 0}) {
        SCOPED_TRACE("user id " + std::to_string(userId));
        std::filesystem::remove(folder.path() / "apt.log");
        const InstallRun installed = run(userId);
        ASSERT_EQ(installed.exitCode, 0);
        ASSERT_EQ(installed.aptCalls.size(), 2u);
        EXPECT_EQ(installed.aptCalls[0], "DEBIAN_FRONTEND=noninteractive update -qq");
        EXPECT_EQ(installed.aptCalls[1].rfind("DEBIAN_FRONTEND=noninteractive install -y", 0), 0u)
            << installed.aptCalls[1];
    }
}

// Packages that no build step needs, each named by what they are for.
struct NeededPackages {
    const char* name;
    std::vector<std::string> packages;
};

std::ostream& operator<<(std::ostream& out, const NeededPackages& needed) {
    return out << needed.name;
}

class InstallDepsBrings : public InstallDeps,
                          public ::testing::WithParamInterface<NeededPackages> {};

TEST_P(InstallDepsBrings, ThePackagesOf) {
    const InstallRun installed = run(1000);
    ASSERT_EQ(installed.aptCalls.size(), 2u);
    const std::string packages = installed.aptCalls[1] + " ";
    for (const std::string& package : GetParam().packages) {
        EXPECT_NE(packages.find(" " + package + " "), std::string::npos)
            << package << " in " << packages;
    }
}

INSTANTIATE_TEST_SUITE_P(
    InstallDeps, InstallDepsBrings,
    ::testing::Values(
        // Without function names in the sanitizer reports the leak suppressions match nothing.
        NeededPackages{"TheSymbolizerThatTheSanitizerReportsNeed",
                       {"clang", "libclang-rt-14-dev", "llvm-14"}},
        NeededPackages{"QtsOwnTranslations", {"qt6-translations-l10n"}}),
    [](const ::testing::TestParamInfo<NeededPackages>& info) {
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace trainer
