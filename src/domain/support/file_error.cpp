/*
 * Builds the message once in the base runtime_error and keeps operation, path and cause apart, so
 * that a caller can rethrow the same failure as another type.
 */
#include "domain/support/file_error.h"

#include <cerrno>
#include <cstring>

#include "domain/support/paths.h"

namespace trainer {

FileError::FileError(std::string operation, std::filesystem::path path, const std::string& cause)
    : std::runtime_error("Could not " + operation + " " + pathToUtf8(path) + ": " + cause),
      m_operation(std::move(operation)),
      m_path(std::move(path)),
      m_cause(cause) {}

FileError FileError::fromErrno(std::string operation, std::filesystem::path path) {
    // errno is read when this runs, so it must be called before any other call that could change
    // errno.
    return FileError(std::move(operation), std::move(path), std::strerror(errno));
}

}  // namespace trainer
