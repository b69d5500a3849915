#pragma once

#include <string>

namespace Ostrel3 {

// The key under which a command interface is known; one name and version always give the
// same key.
class IInterfaceKeyProvider
{
public:
    virtual ~IInterfaceKeyProvider() = default;

    virtual std::string Key(const char* name, const char* version) const = 0;
};

} // namespace Ostrel3
