#pragma once

#include <string>

namespace Ostrel3 {

// One preset of a list answer.
struct ListPresetsStruct
{
    std::string presetKey;
    std::string presetDesc;
    bool dirty = false;
};

} // namespace Ostrel3
