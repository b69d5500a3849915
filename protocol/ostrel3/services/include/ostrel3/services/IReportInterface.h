#pragma once

namespace Ostrel3 {

// The identity of the object that raised or sent a message: which interfaces it offers.
class IReportInterface
{
public:
    virtual ~IReportInterface() = default;

    // The interface of that exact name (case included), or null.
    virtual void* Implements(const char* interfaceName) const = 0;
};

} // namespace Ostrel3
