#pragma once

#include <string>

namespace Ostrel3 {

// One alias as listed: its name, default arguments, and its interface's name and version.
struct BatchListAliasItem
{
    std::string aliasName;
    std::string defaultArgs;
    std::string interfaceName;
    std::string interfaceVersion;
};

// True when the first alias name sorts before the second, case ignored.
bool IsAliasFirst(const BatchListAliasItem& first, const BatchListAliasItem& second);

} // namespace Ostrel3
