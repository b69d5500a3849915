#pragma once

#include "sarn/core/DAParameterListener.h"
#include "sarn/core/SVBindingInfo.h"
#include "sarn/core/ScriptVariableContext.h"

namespace Sarn {

class DAParameterBase;
class DeviceAbstraction;
class SVBase;

// A live binding between a state variable and one element of a device-abstraction parameter. An
// ordinary binding copies the state variable into the element whenever the state variable is set
// (only on a change with on-change set); a sensor binding copies the element into the state
// variable whenever the parameter reports it. On the way the value may pass through the map
// script, which sees the value as "sv" and, through the parent context, the owning object's
// attributes and state variables; a script that yields no number leaves the value unmapped. Raw
// copies pass the value as it is instead of as a number in display units.
//
// A binding built from its description alone is not attached to anything and copies nothing.
class SVBinding : public ScriptVariableContext, public DAParameterListener
{
public:
    explicit SVBinding(const SVBindingInfo& info);
    // Finds the parameter (BadDAParameterException for an unknown id) and listens to it.
    SVBinding(ScriptVariableContext* parent, SVBase& sv, DeviceAbstraction& da, const SVBindingInfo& info);
    ~SVBinding() override;

    SVBinding(const SVBinding&) = delete;
    SVBinding& operator=(const SVBinding&) = delete;

    const SVBindingInfo& getInfo() const { return m_info; }

    // A Float64: the last parameter value for a sensor binding, else the state variable in units.
    OstValue getVariable(const OstString& name) override;
    // Exactly "sv".
    bool hasVariable(const OstString& name) override;
    ScriptVariableContext* getParentContext() override { return m_parentContext; }

    virtual void copyFromSV(SVBase& sv, bool changed);
    virtual void copyFromParameter(DAParameterBase& parameter);
    // copyFromParameter when the element is the bound one.
    void onChange(DAParameterBase& parameter, const DAParameterIndex& index, bool changed) override;
    // Starts reading the bound element, for a sensor binding.
    virtual void startSensorRead();

private:
    double map(double value);

    ScriptVariableContext* m_parentContext = nullptr;
    SVBase* m_sv = nullptr;
    DeviceAbstraction* m_da = nullptr;
    DAParameterBase* m_parameter = nullptr;
    SVBindingInfo m_info;
    bool m_hasScript = false;
    bool m_sensor = false;
    double m_lastParameterValue = 0.0;
};

} // namespace Sarn
