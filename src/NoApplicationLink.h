#pragma once

#include "IApplicationLink.h"

namespace Nestra {

// The way to the application object where none is handed: there is none to talk to, so
// everything answers "none" and networking is neither stopped nor started.
class NoApplicationLink : public IApplicationLink
{
public:
    bool exists() const override;
    Ostrel3::IOstrelCommandResponse* commandResponse() const override;
    Ostrel3::ConnectionHandle connectionOf(const Sarn::Device* device) const override;
    Ostrel3::COstrel3DLL* driver() const override;
    void stopNetworking() override;
    void startNetworking(int delayMs) override;
};

} // namespace Nestra
