#pragma once

#include <QObject>

namespace Nestra {

namespace SessionOpenings {
Q_NAMESPACE

// What the next opening of a session with a mixer does with the system the application holds,
// and so what a system made the one in use while a mixer is connected does
// (MixerSession::useSystem). The screens show it and tell the user's choice of it as these
// values (the list of systems' syncAction and chooseOpening).
// Ask: the mixer's dump is read as one that sends (only the selected replies are taken) and the
// user is asked to send or receive once it is over; a system taken up has its files loaded and
// nothing is sent until the user answers. Send: read the same way, and the system is sent; a
// system taken up is loaded and sent. Receive: the mixer's values are taken in full; a system
// taken up is loaded and the mixer keeps its own settings. New: taken in full, into a new system,
// which starts from the defaults; nothing of it is sent.
enum class SessionOpening
{
    Ask,
    Send,
    Receive,
    New,
};
Q_ENUM_NS(SessionOpening)

} // namespace SessionOpenings

using SessionOpenings::SessionOpening;

} // namespace Nestra
