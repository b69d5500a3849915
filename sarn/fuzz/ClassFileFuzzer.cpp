// libFuzzer entry for the class-document and design-element readers (built with
// -DOMBREL_BUILD_FUZZERS=ON and clang).

#include "ClassFileFuzzCheck.h"

#include "sarn/core/Sarn.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Sarn::startup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string violation = SarnFuzz::checkClassDocument(data, size);
    if (!violation.empty()) {
        std::fprintf(stderr, "%s\n", violation.c_str());
        std::abort();
    }
    return 0;
}
