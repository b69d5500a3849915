#pragma once

#include "ostrellibrary/codec/ByteVector.h"

namespace ostrellibrary {

class NodeSessionState;
class OstrelMessage;

// What the session states act through: the node whose session they run. Every message it sends
// goes from the library's address to the node's and passes the current state's onSend, which
// decides how it is stamped.
class NodeSessionStateDelegate
{
public:
    virtual void setState(NodeSessionState* state, bool trace) = 0;
    // A Hello carrying the host session number; information true makes it an answer.
    virtual void sendHello(bool information) = 0;
    virtual void sendGoodbye() = 0;
    // A DiscoInfo about the library; information true makes it an answer.
    virtual void sendDiscoInfo(bool information) = 0;
    // Reports a refused message to the peer.
    virtual void sendErrorMessage() = 0;
    // Encodes the message and writes it to the node's connection.
    virtual void onSend(OstrelMessage& message) = 0;
    virtual bool matchesHostSessionNumber(unsigned short number) const = 0;
    // Records the session number of the peer's Hello.
    virtual void replaceSession(const ByteVector& hello) = 0;
    virtual unsigned short getPeerSessionNumber() const = 0;
    // A received message for the node's routing.
    virtual void dataMessageReceived(const ByteVector& message) = 0;
    virtual void goodbyeReceived() = 0;
    virtual void onSessionStart() = 0;
    virtual void onSessionStop() = 0;

protected:
    ~NodeSessionStateDelegate() = default;
};

} // namespace ostrellibrary
