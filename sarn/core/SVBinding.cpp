/*
 * Carries values between a state variable and a parameter element, in one direction for each
 * binding, fixed by whether the parameter is a sensor. Outward, copyFromSV reads the state
 * variable, maps the number and writes it to the device abstraction; inward, the parameter calls
 * onChange, which leads through copyFromParameter to the state variable. While map runs, the
 * script calls back into getVariable for its input.
 */
#include "sarn/core/SVBinding.h"

#include "sarn/core/DAParameterBase.h"
#include "sarn/core/DefaultInternalAddress.h"
#include "sarn/core/DeviceAbstraction.h"
#include "sarn/core/SVBase.h"
#include "sarn/core/ScriptInterpreter.h"

namespace Sarn {

SVBinding::SVBinding(const SVBindingInfo& info)
    : m_info(info)
    , m_hasScript(!info.getScript().empty())
{}

// The order of the members in the class matters: m_parameter must be declared before m_sensor,
// which is initialised through it.
SVBinding::SVBinding(ScriptVariableContext* parent, SVBase& sv, DeviceAbstraction& da,
                     const SVBindingInfo& info)
    : m_parentContext(parent)
    , m_sv(&sv)
    , m_da(&da)
    , m_parameter(&da.findParameter(info.getParameterId()))
    , m_info(info)
    , m_hasScript(!info.getScript().empty())
    , m_sensor(m_parameter->isSensor())
{
    m_parameter->addListener(this);
}

SVBinding::~SVBinding()
{
    // A binding built from its description alone has no parameter to leave. An attached one must
    // be destroyed before its parameter, which is used here.
    if (m_parameter != nullptr) {
        m_parameter->removeListener(this);
    }
}

// The name is not looked at; hasVariable is what limits it to "sv". Reading with notify false
// differs from copyFromSV, which reads with true.
OstValue SVBinding::getVariable(const OstString&)
{
    if (m_sensor || m_sv == nullptr) {
        return OstValue(m_lastParameterValue);
    }
    return OstValue(m_sv->getValueAsUnits(defaultInternalAddress(), false));
}

bool SVBinding::hasVariable(const OstString& name)
{
    return name == "sv";
}

double SVBinding::map(double value)
{
    return m_hasScript ? ScriptInterpreter::current().evaluate(m_info.getScript(), this, value) : value;
}

void SVBinding::copyFromSV(SVBase& sv, bool changed)
{
    if (m_da == nullptr || m_sensor || (!changed && m_info.isOnChange())) {
        return;
    }
    // A raw copy returns before map, so a script has no effect on it.
    if (m_info.isRawCopy()) {
        m_da->setParameterFromOstValue(m_info.getParameterId(),
                                       sv.getValueAsOstValue(defaultInternalAddress(), true),
                                       m_info.getIndex());
        return;
    }
    const double value = map(sv.getValueAsUnits(defaultInternalAddress(), true));
    m_da->setParameterFromDouble(m_info.getParameterId(), value, m_info.getIndex());
}

void SVBinding::copyFromParameter(DAParameterBase& parameter)
{
    // An ordinary binding listens too, but stops here, so a report caused by its own write is not
    // copied back.
    if (m_sv == nullptr || !m_sensor) {
        return;
    }
    if (m_info.isRawCopy()) {
        m_sv->setValueFromOstValue(parameter.getValueAsOstValue(m_info.getIndex()), defaultInternalAddress(),
                                   true);
        return;
    }
    // Stored before map because the script reads "sv" from this field. With an element at 4 and a
    // script that doubles, the script sees 4, the field then becomes 8 and the state variable is
    // set to 8 units.
    m_lastParameterValue = parameter.getValueAsDouble(m_info.getIndex());
    if (m_hasScript) {
        m_lastParameterValue = map(m_lastParameterValue);
    }
    m_sv->setValueFromUnits(m_lastParameterValue, defaultInternalAddress(), true);
}

void SVBinding::onChange(DAParameterBase& parameter, const DAParameterIndex& index, bool)
{
    if (index == m_info.getIndex()) {
        copyFromParameter(parameter);
    }
}

void SVBinding::startSensorRead()
{
    if (m_sensor && m_da != nullptr) {
        m_da->startSensorRead(*m_parameter, m_info.getIndex());
    }
}

} // namespace Sarn
