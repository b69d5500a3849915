#pragma once

#include "ostrel3/services/Parameter.h"

namespace Ostrel3 {

// A parameter that reports a measurement: peers cannot set it and its changes are not published.
class Sensor : public Parameter
{
public:
    using Parameter::Parameter;

    bool IsSensor() const override { return true; }
};

} // namespace Ostrel3
