#pragma once

#include "sarn/core/ObjectCallback.h"
#include "sarn/core/SVBinding.h"

namespace Sarn {

class DeviceAbstraction;

// The object callback that connects a state variable to its binding: registered on the object
// under the bound state variable (type 1), it hands every change notification and sensor-read
// request to the binding it owns.
class BindingCallback : public ObjectCallback
{
public:
    // A binding not attached to a state variable and parameter (it copies nothing).
    explicit BindingCallback(const SVBindingInfo& info);
    // The live binding of the state variable to the parameter of the device abstraction.
    BindingCallback(ScriptVariableContext* parent, SVBase& sv, DeviceAbstraction& da,
                    const SVBindingInfo& info);

    // Copies the state variable into the bound parameter; the object and the caller are not used.
    void onSvChange(OstObject& object, SVBase& sv, bool changed, const GlobalAddress& caller) override;
    void startSensorRead(OstObject& object, SVBase& sv) override;
    // "Binding callback to " and the bound state variable's id.
    OstString toString() const override;
    int getType() const override;
    unsigned short getSVId() const override;

    const SVBinding& getBinding() const { return m_binding; }

private:
    SVBinding m_binding;
};

} // namespace Sarn
