#pragma once

// Makes chosen writes of the whole process fail while it lives, as a full disk or a stop part-way
// would: the file that a failed write was meant for stays as it was, and the FileError carries
// the system's reason. The writes that pass go to disk as usual.

#include <cerrno>
#include <filesystem>
#include <functional>
#include <mutex>

#include "domain/support/atomic_writer.h"

namespace trainer::testing {

class FailingWrites {
public:
    // Whether the write of the target fails; asked once per write, in order.
    using Rule = std::function<bool(const std::filesystem::path& target)>;

    explicit FailingWrites(Rule fails, int error = ENOSPC);
    ~FailingWrites();
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

    // Every write.
    static Rule all();
    // Every write after the first `count`, which pass.
    static Rule afterFiles(int count);
    // The next write of the file alone.
    static Rule nextWriteOf(std::filesystem::path target);

    // How many writes passed so far.
    int passed() const;

private:
    mutable std::mutex m_mutex;  // writes may come from several threads
    FileWriter m_previous;
    int m_passed = 0;
};

}  // namespace trainer::testing
