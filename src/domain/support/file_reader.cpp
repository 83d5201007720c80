#include "domain/support/file_reader.h"

#include <algorithm>
#include <fstream>
#include <iterator>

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

}  // namespace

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
