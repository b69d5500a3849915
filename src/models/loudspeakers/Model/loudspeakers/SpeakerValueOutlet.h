#pragma once

#include "Model/parameters/IValueOutlet.h"

namespace Nestra {

class ISpeakerSystem;

// The outlet of the loudspeaker system's state-variable proxies. A change of the state variable
// at a console path may go to the loudspeakers when the path is not empty and the layout is not
// being edited; while it is, only I/O-device ("IoNexa") and locate-sweep ("LocateSweep") paths
// go; while the system holds values back, none goes. A value that goes takes the outbound link
// the application handed to the system, to the loudspeaker whose connection carries the device;
// every change marks the loaded system changed through the application context. GUI thread only.
class SpeakerValueOutlet : public IValueOutlet
{
public:
    explicit SpeakerValueOutlet(const ISpeakerSystem& system);

    bool canSendValue(const std::string& consolePath) const override;
    bool sendValue(const Sarn::Device* device, const std::string& consolePath,
                   const std::string& text) override;
    void valueChanged() override;

private:
    const ISpeakerSystem& m_system;
};

} // namespace Nestra
