/*
 * Swaps in a log sink that appends every record to m_records for as long as the capture lives,
 * then puts back the sink it replaced; lines and contains read the stored records.
 */
#include "tests/support/log_capture.h"

namespace trainer::testing {

// setSink hands back the sink it replaced, which is kept in m_previous so that the destructor can
// restore it.
LogCapture::LogCapture()
    : m_previous(log::setSink([this](const log::Record& record) { m_records.push_back(record); })) {}

LogCapture::~LogCapture() { log::setSink(std::move(m_previous)); }

std::vector<std::string> LogCapture::lines() const {
    std::vector<std::string> result;
    for (const log::Record& record : m_records) {
        result.push_back(log::format(record));
    }
    return result;
}

// Searches only each raw message, not the formatted line that lines() gives. An empty text matches
// as soon as any record exists.
bool LogCapture::contains(const std::string& text) const {
    for (const log::Record& record : m_records) {
        if (record.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace trainer::testing
