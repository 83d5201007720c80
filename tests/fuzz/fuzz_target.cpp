// The libFuzzer entry point of one fuzz check, chosen by the name the build gives it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/fuzz/fuzz_checks.h"
#include "tests/fuzz/fuzz_process.h"

#ifndef TRAINER_FUZZ_CHECK
#error "TRAINER_FUZZ_CHECK must name the check of the target"
#endif

namespace {

const trainer::fuzz::FuzzCheck* g_check = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static trainer::fuzz::FuzzProcessSettings settings;
    g_check = trainer::fuzz::findFuzzCheck(TRAINER_FUZZ_CHECK);
    if (!g_check) {
        std::fprintf(stderr, "no fuzz check named %s\n", TRAINER_FUZZ_CHECK);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A broken promise or an escaping error ends the process through std::terminate, which
    // libFuzzer reports as a crash with the input.
    g_check->run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
