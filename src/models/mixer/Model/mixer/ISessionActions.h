#pragma once

namespace Nestra {

// What the session with the mixer starts as it decides, carried out by the mixer model: the
// system sent, and the user asked which way the settings go. The mixer is asked for its settings
// by the session itself (MixerSession::askValues).
class ISessionActions
{
public:
    virtual ~ISessionActions() = default;

    // The system in use is sent to the mixer connected.
    virtual void sendSystem() = 0;
    // The user is asked "Send or Receive?".
    virtual void askSendOrReceive() = 0;
};

} // namespace Nestra
