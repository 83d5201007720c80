/*
 * Reads byte counts from /proc/self/status and resets the peak through /proc/self/clear_refs, so
 * peakResidentBytes after resetPeakResident covers only what ran in between.
 */
#include "process_memory.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace trainer::bench {
namespace {

// A "Vm...:   1234 kB" line of /proc/self/status, in bytes.
std::size_t statusBytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field)) {
            // stoull skips the spaces after the field and stops at " kB"; 1234 kB gives 1,263,616
            // bytes.
            return std::stoull(line.substr(field.size())) * 1024;
        }
    }
    throw std::runtime_error("no " + std::string(field) + " in /proc/self/status");
}

}  // namespace

std::size_t residentBytes() {
    return statusBytes("VmRSS:");
}

std::size_t peakResidentBytes() {
    return statusBytes("VmHWM:");
}

void resetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace trainer::bench
