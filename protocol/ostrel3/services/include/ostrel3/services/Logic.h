#pragma once

#include "ostrel3/services/Parameter.h"

namespace Ostrel3 {

// A parameter that holds a logic value: each of its changes is published in turn, never thinned.
class Logic : public Parameter
{
public:
    using Parameter::Parameter;

    bool IsLogic() const override { return true; }
};

} // namespace Ostrel3
