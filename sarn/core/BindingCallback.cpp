#include "sarn/core/BindingCallback.h"

#include <string>

namespace Sarn {

BindingCallback::BindingCallback(const SVBindingInfo& info)
    : m_binding(info)
{}

BindingCallback::BindingCallback(ScriptVariableContext* parent, SVBase& sv, DeviceAbstraction& da,
                                 const SVBindingInfo& info)
    : m_binding(parent, sv, da, info)
{}

void BindingCallback::onSvChange(OstObject&, SVBase& sv, bool changed, const GlobalAddress&)
{
    m_binding.copyFromSV(sv, changed);
}

void BindingCallback::startSensorRead(OstObject&, SVBase&)
{
    m_binding.startSensorRead();
}

OstString BindingCallback::toString() const
{
    return "Binding callback to " + std::to_string(getSVId());
}

int BindingCallback::getType() const
{
    return 1;
}

unsigned short BindingCallback::getSVId() const
{
    return m_binding.getInfo().getSVId();
}

} // namespace Sarn
