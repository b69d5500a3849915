#pragma once

#include "ostrellibrary/codec/ByteVector.h"
#include "ostrellibrary/codec/Exception.h"
#include "ostrellibrary/messages/OstrelMessage.h"

#include <memory>

namespace ostrellibrary {

// Turns the received bytes of one whole message into the message class its header names: the
// message id picks the family and the information flag the reply class where the family has one
// (a request class also reads a reply of a family without its own reply class).
class MessageDecoder
{
public:
    // The decoded message; NetworkException for bytes that do not decode and for an id no class has.
    static std::unique_ptr<OstrelMessage> decode(const ByteVector& bytes);
    // The class decode would build for an id and information flag; null for an unknown id.
    static const char* className(unsigned short messageId, bool information);
};

} // namespace ostrellibrary
