// libFuzzer's side of one target: COOKIE_FUZZ_ENTRY names the entry it runs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // COOKIE_FUZZ_LOG=1 shows the readers' messages (when looking at one input).
    if (!std::getenv("COOKIE_FUZZ_LOG")) fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    COOKIE_FUZZ_ENTRY(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
