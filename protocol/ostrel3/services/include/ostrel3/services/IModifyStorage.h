#pragma once

#include "ostrel3/wire/MessageSignalData.h"

namespace Ostrel3 {

// Where received value and attribute requests are applied.
class IModifyStorage
{
public:
    virtual ~IModifyStorage() = default;

    // "Get", "Set", "MGet" and "RMGet".
    virtual void ProcessGetSetValue(MessageSignalData& data) = 0;
    virtual void ProcessAddAttribute(MessageSignalData& data) = 0;
    virtual void ProcessRemoveAttribute(MessageSignalData& data) = 0;
};

} // namespace Ostrel3
