#include "ostrellibrary/messages/OstrelMessage.h"

#include <algorithm>

namespace ostrellibrary {

void OstrelMessage::encode(ByteVector& out) const
{
    const std::size_t start = out.size();
    // Room for the whole message at once; a length read from a peer counts only up to a bound.
    out.reserve(start + std::min<std::size_t>(_header.getMessageLength(), std::size_t(1) << 20));
    try {
        _header.encode(out);
        encodePayload(out);
    } catch (...) {
        out.resize(start);
        throw;
    }
}

void OstrelMessage::setFlags(Flags flags)
{
    _header.setFlags(flags);
    updateMessageLength();
}

void OstrelMessage::updateMessageLength()
{
    _header.setMessageLength(
        static_cast<std::uint32_t>(calculatePayloadLength() + _header.getHeaderLength()));
}

void OstrelMessage::stampSession(unsigned short peerSessionNumber)
{
    _header.setSessionNumber(peerSessionNumber);
    setFlags(getFlags() | MessageHeader::ReliableFlag | MessageHeader::SessionNumberFlag);
}

void OstrelMessage::setInformationFlag(bool information)
{
    const Flags flags = _header.getFlags() & ~Flags{MessageHeader::InformationFlag};
    _header.setFlags(information ? flags | MessageHeader::InformationFlag : flags);
}

} // namespace ostrellibrary
