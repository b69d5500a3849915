#pragma once

#include "sarn/core/ISVDefinitionBase.h"

namespace Sarn {

template <typename T>
class ControlLaw;

// The typed part of a state variable's view of its definition.
template <typename T>
class ISVDefinition : public ISVDefinitionBase
{
public:
    virtual T getDefaultValue() const = 0;
    virtual T getMinValue() const = 0;
    virtual T getMaxValue() const = 0;
    // The definition's law, or the type's default law when it has none of type T.
    virtual const ControlLaw<T>& getControlLaw() const = 0;
};

} // namespace Sarn
