#include "domain/support/atomic_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "domain/support/file_error.h"
#include "domain/support/paths.h"

namespace trainer {
namespace {

class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor() {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_descriptor; }
    // Closes now, so that a failing close is reported; returns false on failure.
    bool close() {
        const int descriptor = m_descriptor;
        m_descriptor = -1;
        return ::close(descriptor) == 0;
    }

private:
    int m_descriptor;
};

void writeAll(int descriptor, std::string_view content, const std::filesystem::path& path) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw FileError::fromErrno("write", path);
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
}

void writeAndSync(const std::filesystem::path& temporary, std::string_view content) {
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.get() < 0) {
        throw FileError::fromErrno("create", temporary);
    }
    writeAll(file.get(), content, temporary);
    if (::fsync(file.get()) != 0) {
        throw FileError::fromErrno("flush", temporary);
    }
    if (!file.close()) {
        throw FileError::fromErrno("close", temporary);
    }
}

// Makes the rename itself durable. Best effort: the new file is already in place, so a failure
// here is no reason to report the write as failed.
void syncFolder(const std::filesystem::path& folder) {
    Descriptor descriptor(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.get() >= 0) {
        ::fsync(descriptor.get());
    }
}

}  // namespace

void writeFileAtomically(const std::filesystem::path& target, std::string_view content) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    try {
        writeAndSync(temporary, content);
        if (std::rename(temporary.c_str(), target.c_str()) != 0) {
            throw FileError::fromErrno("rename " + pathToUtf8(temporary) + " over", target);
        }
    } catch (const FileError&) {
        std::error_code ignored;
        if (!std::filesystem::is_directory(temporary, ignored)) {
            std::filesystem::remove(temporary, ignored);
        }
        throw;
    }
    syncFolder(target.parent_path());
}

}  // namespace trainer
