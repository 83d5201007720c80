#pragma once

// The error of a failed file operation, naming the operation and the path, for example
// "Could not rename the new file over /x/a.json: Is a directory".

#include <filesystem>
#include <stdexcept>
#include <string>

namespace trainer {

class FileError : public std::runtime_error {
public:
    FileError(std::string operation, std::filesystem::path path, const std::string& cause);

    const std::string& operation() const { return m_operation; }
    const std::filesystem::path& path() const { return m_path; }
    // The system's reason, such as "Permission denied".
    const std::string& cause() const { return m_cause; }

    // FileError for the current errno.
    static FileError fromErrno(std::string operation, std::filesystem::path path);

private:
    std::string m_operation;
    std::filesystem::path m_path;
    std::string m_cause;
};

// A change that stands (a file renamed into place, a file removed) in a folder that could not be
// synced afterwards: a fresh read sees the change, but it may not survive a power loss. Callers
// that undo a failed change in memory must keep this one instead.
class NotDurableError : public FileError {
public:
    using FileError::FileError;
};

}  // namespace trainer
