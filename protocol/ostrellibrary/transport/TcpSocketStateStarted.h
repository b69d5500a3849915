#pragma once

#include "ostrellibrary/transport/TcpSocketState.h"

namespace ostrellibrary {

// Connected, with no part of a message waiting: received bytes are cut into messages, queued
// messages are written.
class TcpSocketStateStarted : public TcpSocketState
{
public:
    static TcpSocketStateStarted* instance();

    // Delivers every whole message received; a message that has only partly arrived moves the
    // socket to DataPending, and the socket is Started again once it is delivered. A message that
    // does not decode, or announces a length out of range, ends the connection.
    void onRead(TcpSocket* socket) override;
    void onWrite(TcpSocket* socket) override;
    void onStop(TcpSocket* socket) override;
    const STRING& getName() const override;

protected:
    TcpSocketStateStarted() = default;
};

} // namespace ostrellibrary
