#pragma once

// The program's named logger "ZuduDed": information and severe records, used by the quiz list
// store. Its records go to the debug log channel under that name.

#include <string>

namespace trainer {

class LoggingService {
public:
    static constexpr const char* kLoggerName = "ZuduDed";

    static void info(const std::string& message);
    static void error(const std::string& message, const std::string& error,
                      const std::string& stackTrace = {});
};

}  // namespace trainer
