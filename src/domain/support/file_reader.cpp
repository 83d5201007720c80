#include "domain/support/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "domain/support/file_error.h"

namespace trainer {

namespace {

std::ifstream openRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        throw FileError("read", path, error ? error.message() : "not a regular file");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw FileError::fromErrno("open", path);
    }
    return in;
}

// Every byte of an open regular file; the reason when it is no regular file or a read fails.
std::optional<std::string> readAllOf(int descriptor, std::string& bytes) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        return std::strerror(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return "not a regular file";
    }
    std::array<char, 65536> part{};
    for (;;) {
        const ssize_t got = ::read(descriptor, part.data(), part.size());
        if (got == 0) {
            return std::nullopt;
        }
        if (got > 0) {
            bytes.append(part.data(), static_cast<std::size_t>(got));
        } else if (errno != EINTR) {
            return std::strerror(errno);
        }
    }
}

}  // namespace

std::string readFileBytesRefusingLinks(const std::filesystem::path& path) {
    // O_NONBLOCK: a pipe there must not stop the read; it is refused as no regular file.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        throw FileError::fromErrno("open", path);
    }
    std::string bytes;
    const std::optional<std::string> failure = readAllOf(descriptor, bytes);
    ::close(descriptor);
    if (failure) {
        throw FileError("read", path, *failure);
    }
    return bytes;
}

std::string readFileBytes(const std::filesystem::path& path) {
    std::ifstream in = openRegularFile(path);
    // One read of the size the file has now; whatever it has beyond that (it grew, or it tells
    // no size, as some system files) is read to its end after it.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    in.clear();
    in.seekg(0);
    std::string bytes;
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(bytes.data(), size);
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    if (in) {
        bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (in.bad()) {
        throw FileError("read", path, "read error");
    }
    return bytes;
}

void readFileInParts(const std::filesystem::path& path, std::size_t partSize,
                     const TextPartSink& onPart) {
    std::ifstream in = openRegularFile(path);
    std::string part(std::max<std::size_t>(partSize, 1), '\0');
    while (in) {
        in.read(part.data(), static_cast<std::streamsize>(part.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (in.bad()) {
            throw FileError("read", path, "read error");
        }
        if (got > 0) {
            onPart(std::string_view(part).substr(0, got));
        }
    }
}

}  // namespace trainer
