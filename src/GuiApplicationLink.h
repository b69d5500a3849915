#pragma once

#include "IApplicationLink.h"

namespace Ostrel3 {
class Ostrel3GuiApplication;
}

namespace Nestra {

// The process's application object, looked up whenever it is asked for; everything answers
// "none" when the process runs without one.
class GuiApplicationLink : public IApplicationLink
{
public:
    bool exists() const override;
    Ostrel3::IOstrelCommandResponse* commandResponse() const override;
    Ostrel3::ConnectionHandle connectionOf(const Sarn::Device* device) const override;
    Ostrel3::COstrel3DLL* driver() const override;
    void stopNetworking() override;
    void startNetworking(int delayMs) override;

    // The process's application object, or null when it runs without one.
    static Ostrel3::Ostrel3GuiApplication* application();
};

} // namespace Nestra
