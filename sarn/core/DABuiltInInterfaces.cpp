#include "sarn/core/DABuiltInInterfaces.h"

#include "sarn/core/DAParameterBase.h"
#include "sarn/core/DAParameterDefinitionBase.h"
#include "sarn/core/OstTypeFactoryBase.h"
#include "sarn/core/OstValue.h"

#include <initializer_list>
#include <memory>

namespace Sarn {

namespace {

struct ChannelParameter
{
    unsigned number;
    const char* name;
    unsigned flags;
};

const OstString CHANNELS("channels");

// A system interface: the "channels" property and one String parameter per row, each as wide as
// the channels.
void fillChannelInterface(DeviceAbstractionInterface& interface,
                          std::initializer_list<ChannelParameter> parameters)
{
    interface.setProperty(CHANNELS, OstValue(1u));
    const OstValue noText{OstString()};
    for (const ChannelParameter& parameter : parameters) {
        interface.addParameterDefinition(
            getTypeFactory(OstDataType::String)
                .createDAParameterDefinition(interface.getType() * 0x10000u + parameter.number,
                                             OstString(parameter.name), parameter.flags, noText, noText,
                                             noText, 1, 1, CHANNELS, OstString()));
    }
}

// A control interface: parameter 101 "p_param", Float32, sized by "width" and "height".
void fillControlInterface(DeviceAbstractionInterface& interface, unsigned flags)
{
    const OstString width("width");
    const OstString height("height");
    interface.setProperty(width, OstValue(1));
    interface.setProperty(height, OstValue(1));
    interface.addParameterDefinition(getTypeFactory(OstDataType::Float32)
                                         .createDAParameterDefinition(interface.getType() * 0x10000u + 101,
                                                                      OstString("p_param"), flags, -3.4e38f,
                                                                      3.4e38f, 0.0f, 1, 1, width, height));
}

} // namespace

DA_SystemSourcesInterface::DA_SystemSourcesInterface()
    : DeviceAbstractionInterface(TYPE, OstString("SystemSources"))
{
    fillChannelInterface(*this, {{1, "o_sources", DAParameterBase::OUT_PORT}});
}

DA_SystemSinksInterface::DA_SystemSinksInterface()
    : DeviceAbstractionInterface(TYPE, OstString("SystemSinks"))
{
    fillChannelInterface(*this, {{1, "i_sinks", DAParameterBase::IN_PORT}, {2, "p_from", 0}});
}

DA_DSPSourcesInterface::DA_DSPSourcesInterface()
    : DeviceAbstractionInterface(TYPE, OstString("DSPSources"))
{
    fillChannelInterface(*this, {{1, "i_sources", DAParameterBase::IN_PORT}});
}

DA_DSPSinksInterface::DA_DSPSinksInterface()
    : DeviceAbstractionInterface(TYPE, OstString("DSPSinks"))
{
    fillChannelInterface(*this, {{1, "o_sinks", DAParameterBase::OUT_PORT}, {2, "p_from", 0}});
}

DA_HalvenmooSensorInterface::DA_HalvenmooSensorInterface()
    : DeviceAbstractionInterface(TYPE, OstString("HVSensorControl"))
{
    fillControlInterface(*this, DAParameterBase::SENSOR);
}

DA_HalvenmoorParamInterface::DA_HalvenmoorParamInterface()
    : DeviceAbstractionInterface(TYPE, OstString("HVParamControl"))
{
    fillControlInterface(*this, 0);
}

} // namespace Sarn
