#include "tests/support/failing_sync_after_write.h"

#include <cerrno>

namespace trainer::testing {

FailingSyncAfterWrite::FailingSyncAfterWrite(std::string fileName, int write)
    : m_writes([armed = m_armed, left = std::make_shared<int>(write),
                fileName = std::move(fileName)](const std::filesystem::path& target) {
          // The write itself passes; the chosen one arms the sync of its rename.
          if (target.filename() == fileName && --*left == 0) {
              *armed = true;
          }
          return false;
      }),
      m_syncs([armed = m_armed, failed = m_failed](const std::filesystem::path&) {
          if (!armed->exchange(false)) {
              return 0;
          }
          *failed = true;
          return EIO;
      }) {}

}  // namespace trainer::testing
