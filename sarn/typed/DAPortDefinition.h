#pragma once

#include "sarn/core/DAParameterBase.h"
#include "sarn/typed/DAParameterDefinition.h"

namespace Sarn {

// A parameter definition that is a port of the device abstraction: it adds the port flag
// (DAParameterBase::IN_PORT or OUT_PORT) to its flags and carries the port type.
template <typename T, unsigned PortFlag>
class DAPortDefinition : public DAParameterDefinition<T>
{
public:
    DAPortDefinition() = default;
    DAPortDefinition(unsigned id, const OstString& name, unsigned flags, unsigned portType, const T& min,
                     const T& max, const T& defaultValue, unsigned width, unsigned height,
                     const OstString& widthOption, const OstString& heightOption)
        : DAParameterDefinition<T>(id, name, flags, min, max, defaultValue, width, height, widthOption,
                                   heightOption)
    {
        this->makePort(PortFlag, portType);
    }
};

template <typename T>
using DAInPortDefinition = DAPortDefinition<T, DAParameterBase::IN_PORT>;
template <typename T>
using DAOutPortDefinition = DAPortDefinition<T, DAParameterBase::OUT_PORT>;

} // namespace Sarn
