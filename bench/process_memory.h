#pragma once

// The resident memory of this process as Linux reports it, and the reset of its peak, so that a
// benchmark can tell what one step added.

#include <cstddef>

namespace trainer::bench {

// Bytes resident now (VmRSS) and the peak since the last reset (VmHWM).
std::size_t residentBytes();
std::size_t peakResidentBytes();
// Sets the peak back to the present resident set, so the peak counts from here.
void resetPeakResident();

}  // namespace trainer::bench
