#include "sarn/core/FrameworkRun.h"

#include "sarn/core/Sarn.h"

#include <iostream>

namespace Sarn {

FrameworkRun::FrameworkRun()
{
    std::streambuf* output = std::cout.rdbuf(std::cerr.rdbuf());
    try {
        startup();
    } catch (...) {
        std::cout.rdbuf(output);
        throw;
    }
    std::cout.rdbuf(output);
}

FrameworkRun::~FrameworkRun()
{
    shutdown();
}

} // namespace Sarn
