#pragma once

#include "sarn/streams/SarnException.h"

#include <string>

namespace SarnTest {

// The text of the framework exception that call throws, or "no exception".
template <typename Call>
std::string failureOf(Call call)
{
    try {
        call();
    } catch (const Sarn::SarnException& e) {
        return e.what();
    }
    return "no exception";
}

} // namespace SarnTest
