// libFuzzer entry for the message decoder (built with -DOMBREL_BUILD_FUZZERS=ON and clang).

#include "MessageFuzzCheck.h"

#include "ostrellibrary/diagnostics/DebugTrace.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Every decode error traces its text; the fuzzer provokes millions.
    ostrellibrary::setDebugTraceSink([](const char*, std::size_t) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string violation = OstrelFuzz::checkMessageBytes(data, size);
    if (!violation.empty()) {
        std::fprintf(stderr, "%s\n", violation.c_str());
        std::abort();
    }
    return 0;
}
