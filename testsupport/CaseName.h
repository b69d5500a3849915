#pragma once

#include <gtest/gtest.h>

#include <string>

namespace OmbrelTest {

// Names each case of a parameterised suite after its parameter's `name`, so that results and
// filters say which case ran ("Lines/DispatchedLines.RaiseTheirCommandWord/InOrderReplyPairs"),
// not its place in the list. The name is the test's: letters, digits and underscores.
struct CaseName
{
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};

} // namespace OmbrelTest
