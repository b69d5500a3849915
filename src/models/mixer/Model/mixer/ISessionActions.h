#pragma once

namespace Nestra {

// What the session with the mixer starts as it decides, carried out by the mixer model: the
// system sent, the user asked which way the settings go, the mixer's settings taken.
class ISessionActions
{
public:
    virtual ~ISessionActions() = default;

    // The system in use is sent to the mixer connected.
    virtual void sendSystem() = 0;
    // The user is asked "Send or Receive?".
    virtual void askSendOrReceive() = 0;
    // The mixer is asked for every value it holds, as a Receive takes them.
    virtual void takeMixerSettings() = 0;
};

} // namespace Nestra
