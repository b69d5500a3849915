#pragma once

namespace Sarn {

class DAParameterBase;
struct DAParameterIndex;

// Hears of every set of an element of a device-abstraction parameter (changed false: the element
// was set to the value it held). The state-variable binding is the one listener of the program.
class DAParameterListener
{
public:
    virtual ~DAParameterListener() = default;
    virtual void onChange(DAParameterBase& parameter, const DAParameterIndex& index, bool changed) = 0;
};

} // namespace Sarn
