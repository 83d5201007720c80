#include "domain/support/atomic_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "domain/support/file_error.h"
#include "domain/support/folder_sync.h"
#include "domain/support/replaceable_function.h"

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

ReplaceableFunction<void(const std::filesystem::path&, std::string_view)>& installedWriter() {
    static ReplaceableFunction<void(const std::filesystem::path&, std::string_view)> writer(
        writeFileToDisk);
    return writer;
}

std::filesystem::path temporaryName(const std::filesystem::path& target, int number) {
    std::filesystem::path name = target;
    name += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(number);
    return name;
}

// A new file of the write's own: O_EXCL and O_NOFOLLOW refuse a name that anything stands at, a
// link included, so nothing there is opened or written through. Sets name to the file's name.
// Errors here and below name the target: the temporary name means nothing to the user.
int createTemporary(const std::filesystem::path& target, std::filesystem::path& name) {
    for (int number = 1;; ++number) {
        name = temporaryName(target, number);
        const int descriptor =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (descriptor >= 0) {
            return descriptor;
        }
        if (errno != EEXIST || number == kTemporaryNames) {
            throw FileError::fromErrno("create", target);
        }
    }
}

void writeAll(int descriptor, std::string_view content, const std::filesystem::path& target) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw FileError::fromErrno("write", target);
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
}

void writeAndSync(Descriptor& file, std::string_view content, const std::filesystem::path& target) {
    writeAll(file.get(), content, target);
    if (::fsync(file.get()) != 0) {
        throw FileError::fromErrno("flush", target);
    }
    if (!file.close()) {
        throw FileError::fromErrno("close", target);
    }
}

}  // namespace

void writeFileAtomically(const std::filesystem::path& target, std::string_view content) {
    installedWriter().current()(target, content);
}

void writeFileToDisk(const std::filesystem::path& target, std::string_view content) {
    std::filesystem::path temporary;
    Descriptor file(createTemporary(target, temporary));
    try {
        writeAndSync(file, content, target);
        if (std::rename(temporary.c_str(), target.c_str()) != 0) {
            throw FileError::fromErrno("rename the new file over", target);
        }
    } catch (const FileError&) {
        ::unlink(temporary.c_str());  // the file created above, nothing else
        throw;
    }
    // Only a synced folder keeps the rename through a power loss.
    syncFolderAfterChange(target);
}

FileWriter setFileWriter(FileWriter writer) {
    return installedWriter().replace(std::move(writer));
}

}  // namespace trainer
