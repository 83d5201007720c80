/*
 * Sets TZ to UTC and silences logging while the object lives; the destructor puts back the earlier
 * sink and zone, or unsets TZ if none was set.
 */
#include "tests/fuzz/fuzz_process.h"

#include <cstdlib>
#include <ctime>

namespace trainer::fuzz {

FuzzProcessSettings::FuzzProcessSettings() {
    if (const char* zone = std::getenv("TZ")) {
        // Copied now, because the string getenv returns may change once setenv runs.
        m_previousZone = zone;
    }
    setenv("TZ", "UTC0", 1);
    tzset();
    m_previousSink = log::setSink([](const log::Record&) {});
}

FuzzProcessSettings::~FuzzProcessSettings() {
    log::setSink(std::move(m_previousSink));
    if (m_previousZone) {
        setenv("TZ", m_previousZone->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace trainer::fuzz
