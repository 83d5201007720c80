#include "support/file_reader.h"

#include <fstream>
#include <iterator>

#include "support/file_error.h"

namespace trainer {

std::string readFileBytes(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        throw FileError("read", path, error ? error.message() : "not a regular file");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw FileError::fromErrno("open", path);
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        throw FileError("read", path, "read error");
    }
    return bytes;
}

}  // namespace trainer
