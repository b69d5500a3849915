// The libFuzzer entry of every fuzz target: the target's build names its check function
// (OMBREL_FUZZ_CHECK, a function of bytes and size that returns what was violated) and the
// header that declares it (OMBREL_FUZZ_CHECK_HEADER). A violation aborts with its text. A target
// that needs set-up first names it too (OMBREL_FUZZ_INIT, given the program's arguments).

#include OMBREL_FUZZ_CHECK_HEADER

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#ifdef OMBREL_FUZZ_INIT
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    OMBREL_FUZZ_INIT(argc, argv);
    return 0;
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string violation = OMBREL_FUZZ_CHECK(data, size);
    if (!violation.empty()) {
        std::fprintf(stderr, "%s\n", violation.c_str());
        std::abort();
    }
    return 0;
}
