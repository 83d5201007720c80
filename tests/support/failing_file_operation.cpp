/*
 * Installs a write rule, a folder-sync rule and a file remover that all feed one mutex-guarded
 * counter, so the Nth operation of any kind fails and names itself in failedOperation. The
 * destructor puts the previous remover back.
 */
#include "tests/support/failing_file_operation.h"

namespace trainer::testing {

FailingFileOperation::FailingFileOperation(int number, int writeError)
    : m_number(number),
      m_writes([this](const std::filesystem::path& target) { return countOne("write", target); },
               writeError),
      m_syncs([this](const std::filesystem::path& folder) {
          // A sync reports the errno itself: EIO when it is the Nth, 0 otherwise.
          return countOne("sync the folder", folder) ? EIO : 0;
      }) {
    // The previous remover is kept so the destructor can restore it.
    m_previousRemover =
        setFileRemover([this](const std::filesystem::path& file, std::error_code& error) {
            std::error_code ignored;
            // symlink_status also sees a dangling link; a removal of an absent file is not counted
            // and goes on to remove.
            const bool present =
                std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
            if (present && countOne("remove", file)) {
                error = std::make_error_code(std::errc::io_error);
                return false;
            }
            return std::filesystem::remove(file, error);
        });
}

FailingFileOperation::~FailingFileOperation() {
    setFileRemover(std::move(m_previousRemover));
}

int FailingFileOperation::operations() const {
    const std::lock_guard lock(m_mutex);
    return m_operations;
}

std::string FailingFileOperation::failedOperation() const {
    const std::lock_guard lock(m_mutex);
    return m_failedOperation;
}

bool FailingFileOperation::countOne(const char* operation, const std::filesystem::path& path) {
    const std::lock_guard lock(m_mutex);
    // Counting goes on past N, so operations() can exceed N, but only the Nth fails.
    if (++m_operations != m_number) {
        return false;
    }
    m_failedOperation = std::string(operation) + " " + path.filename().string();
    return true;
}

}  // namespace trainer::testing
