#pragma once

#include <string>

namespace Sarn {
class Device;
}

namespace Nestra {

// Where a state-variable proxy sends the values it changes: the loudspeaker system, handed to
// the proxy by the model that owns it. GUI thread only.
class IValueOutlet
{
public:
    virtual ~IValueOutlet() = default;

    // Whether a value of this console path goes to the loudspeaker now; otherwise it is only
    // written to the local device model.
    virtual bool canSendValue(const std::string& consolePath) const = 0;
    // Sends the value text to the loudspeaker that carries the device; false, with nothing
    // sent, when none is connected.
    virtual bool sendValue(const Sarn::Device* device, const std::string& consolePath,
                           const std::string& text) = 0;
    // A value changed, sent or written locally: the loaded system has unsaved changes.
    virtual void valueChanged() = 0;
};

} // namespace Nestra
