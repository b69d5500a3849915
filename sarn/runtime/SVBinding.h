#pragma once

#include "sarn/runtime/SVBindingInfo.h"

namespace Sarn {

class SVBase;

// A live binding between a state variable and one element of a device-abstraction parameter.
//
// This is the binding as far as its description: it keeps the SVBindingInfo it was built from.
// Tying it to a state variable and a parameter, the copies in both directions and the map script
// join with the state variables and device abstractions; until then a binding copies nothing.
class SVBinding
{
public:
    explicit SVBinding(const SVBindingInfo& info);
    virtual ~SVBinding();

    const SVBindingInfo& getInfo() const { return m_info; }

    // Copies the state variable's value into the bound parameter element.
    virtual void copyFromSV(SVBase& sv, bool changed);
    // Starts a sensor read of the bound parameter element, for a sensor binding.
    virtual void startSensorRead();

private:
    SVBindingInfo m_info;
};

} // namespace Sarn
