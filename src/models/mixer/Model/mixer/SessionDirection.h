#pragma once

namespace Nestra {

// Which way the settings go in a session with a mixer. A session starts not yet asked: nothing
// the session would take from the mixer is sent over it until the user (or the list of systems)
// decides. Sent: the application's settings go to the mixer. Received: the mixer's are taken,
// as after a Receive, when a mixer comes back while its session still counts, or once an opening
// that took the mixer's values (the list kept the mixer's settings) is over.
enum class SessionDirection
{
    NotAsked,
    Sent,
    Received,
};

} // namespace Nestra
