/*
 * Measures a quiz load's memory in a child process. measureLoadMemory forks and execs this program
 * with kLoadMemoryOption, reportLoadMemory runs in the child and prints two byte counts, and the
 * parent reads them through a pipe.
 */
#include "load_memory.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "process_memory.h"
#include "quiz_load.h"

namespace trainer::bench {
namespace {

// Reads until end of file or a read error.
std::string readAll(int descriptor) {
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = ::read(descriptor, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

}  // namespace

LoadMemory measureLoadMemory(const std::filesystem::path& program,
                             const std::filesystem::path& assetsRoot, const std::string& stem) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    // All argument strings exist before the fork, so the child only hands existing buffers to
    // execv.
    const std::string option(kLoadMemoryOption);
    const std::string programText = program.string();
    const std::string assetsText = assetsRoot.string();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        const char* arguments[] = {programText.c_str(), option.c_str(), assetsText.c_str(),
                                   stem.c_str(), nullptr};
        ::execv(programText.c_str(), const_cast<char* const*>(arguments));
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    // The parent closed its write end first, so this read ends when the child exits instead of
    // waiting forever.
    const std::string report = readAll(pipeEnds[0]);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    LoadMemory memory;
    // An abnormal exit, a nonzero code such as 127 from a failed execv, or a report without two
    // numbers throws, with the report in the message.
    if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(report.c_str(), "%zu %zu", &memory.residentBefore, &memory.peak) != 2) {
        throw std::runtime_error("the load memory child failed: " + report);
    }
    return memory;
}

int reportLoadMemory(const std::filesystem::path& assetsRoot, const std::string& stem) {
    QuizLoad load(assetsRoot, stem);
    // The cache is emptied and the peak reset before the baseline is taken, so the peak counts
    // only this load.
    QuizLoad::forget();
    resetPeakResident();
    const std::size_t before = residentBytes();
    const std::size_t questions = load.run().questions.size();
    const std::size_t peak = peakResidentBytes();
    std::cout << before << ' ' << peak << '\n';
    return questions > 0 ? 0 : 1;
}

}  // namespace trainer::bench
