#include "sarn/runtime/LuaHostFunction.h"

#include "sarn/streams/SarnException.h"

#include <cstdio>
#include <cstring>
#include <iostream>

namespace Sarn {

namespace {

// The text of the last failure, kept in plain memory until it is on the Lua stack.
thread_local char failureText[512];

} // namespace

void LuaHostFunction::report(const SarnException& e)
{
    std::cout << "Open architecture exception! " << e.what() << std::endl;
}

void LuaHostFunction::keepFailure(const char* text) noexcept
{
    std::strncpy(failureText, text != nullptr ? text : "", sizeof failureText - 1);
    failureText[sizeof failureText - 1] = '\0';
}

const char* LuaHostFunction::keptFailure() noexcept
{
    return failureText;
}

} // namespace Sarn
