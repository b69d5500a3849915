#pragma once

namespace Nestra {

// What the user tells the session with the mixer through the list of systems and the connect
// wizard; the session decides what follows (MixerSession::tell).
enum class SessionEvent
{
    // A system is taken up to be sent: My Systems' Load, or the list's own system as it starts.
    SystemChosen,
    // A mixer system took the place of a loudspeaker-only one while a mixer is connected: the
    // user is asked whether to send it or receive the mixer's settings.
    QuestionOpened,
    // The connect wizard's choice for the mixer it connects: send the system, take the mixer's
    // settings, or make a new system of them.
    SendChosen,
    ReceiveChosen,
    NewChosen,
};

} // namespace Nestra
