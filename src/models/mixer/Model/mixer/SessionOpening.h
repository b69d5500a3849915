#pragma once

namespace Nestra {

// What the next opening of a session with a mixer does with the system the application holds.
// Ask: the mixer's dump is read as one that sends (only the selected replies are taken) and the
// user is asked to send or receive once it is over. Send: read the same way, and the system is
// sent. Receive: the mixer's values are taken in full. New: taken in full, into a new system.
enum class SessionOpening
{
    Ask,
    Send,
    Receive,
    New,
};

} // namespace Nestra
