// The libFuzzer entry of every fuzz target: the target's build names its check function
// (OMBREL_FUZZ_CHECK, a function of bytes and size that returns what was violated) and the
// header that declares it (OMBREL_FUZZ_CHECK_HEADER). A violation aborts with its text.

#include OMBREL_FUZZ_CHECK_HEADER

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string violation = OMBREL_FUZZ_CHECK(data, size);
    if (!violation.empty()) {
        std::fprintf(stderr, "%s\n", violation.c_str());
        std::abort();
    }
    return 0;
}
