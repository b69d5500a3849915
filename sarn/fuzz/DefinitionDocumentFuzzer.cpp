// libFuzzer entry for the device-abstraction, design, scene and state-variable readers (built with
// -DOMBREL_BUILD_FUZZERS=ON and clang).

#include "DefinitionDocumentFuzzCheck.h"

#include "sarn/core/Sarn.h"
#include "sarn/laws/VomoControlLaws.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Sarn::startup();
    Sarn::add_VomoControlLaws();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string violation = SarnFuzz::checkDefinitionDocument(data, size);
    if (!violation.empty()) {
        std::fprintf(stderr, "%s\n", violation.c_str());
        std::abort();
    }
    return 0;
}
