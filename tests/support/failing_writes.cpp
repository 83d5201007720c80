/*
 * Replaces the process's file writer with one that asks the rule under a mutex, throws a FileError
 * carrying the errno's text before touching the file, and otherwise writes to disk and counts the
 * write. The destructor restores the writer it replaced.
 */
#include "tests/support/failing_writes.h"

#include <cstring>
#include <memory>

#include "domain/support/file_error.h"

namespace trainer::testing {

FailingWrites::FailingWrites(Rule fails, int error) {
    m_previous = setFileWriter([this, fails = std::move(fails), error](
                                   const std::filesystem::path& target, std::string_view content) {
        // The lock covers the rule and the write, so rules with shared counters see writes one at
        // a time.
        const std::lock_guard lock(m_mutex);
        if (fails(target)) {
            throw FileError("write", target, std::strerror(error));
        }
        writeFileToDisk(target, content);
        ++m_passed;
    });
}

int FailingWrites::passed() const {
    const std::lock_guard lock(m_mutex);
    return m_passed;
}

FailingWrites::~FailingWrites() {
    setFileWriter(std::move(m_previous));
}

FailingWrites::Rule FailingWrites::all() {
    return [](const std::filesystem::path&) { return true; };
}

FailingWrites::Rule FailingWrites::afterFiles(int count) {
    return [left = std::make_shared<int>(count)](const std::filesystem::path&) {
        // With count 2 the first two calls see 2 and 1 and pass; the third sees 0 and every later
        // one a negative value, so all fail.
        return (*left)-- <= 0;
    };
}

FailingWrites::Rule FailingWrites::nextWriteOf(std::filesystem::path target) {
    return [target = std::move(target),
            done = std::make_shared<bool>(false)](const std::filesystem::path& written) {
        // The path must compare equal as given; once it has failed, later writes of it pass.
        if (*done || written != target) {
            return false;
        }
        *done = true;
        return true;
    };
}

}  // namespace trainer::testing
