#pragma once

#include "ostrel3/services/IInterfaceKeyProvider.h"

namespace Ostrel3 {

// The key of a command interface when the host has no keys of its own: the name, ":" and
// the version read as a number written with two decimals in five places, all lower-cased
// ("Gain", "1.5" gives "gain:01.50").
class VersionedInterfaceKey : public IInterfaceKeyProvider
{
public:
    std::string Key(const char* name, const char* version) const override;
};

} // namespace Ostrel3
