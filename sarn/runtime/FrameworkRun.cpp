/*
 * Swaps std::cout's buffer just around startup and restores it before rethrowing; after a failed
 * startup the destructor, and so shutdown, does not run.
 */
#include "sarn/runtime/FrameworkRun.h"

#include "sarn/runtime/Sarn.h"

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
