#pragma once

#include "ostrel3/wire/IProtocol.h"

#include <cstdint>
#include <string>

namespace Ostrel3 {

class StringProtocol;

// Collects one JSON document of one connection, byte by byte, until its outermost bracket
// closes (brackets inside strings do not count). Then it ends itself (the parent's
// JSONConsumed deletes it) and announces the document to the parent as a text block.
class JSONProtocol : public IProtocol
{
public:
    explicit JSONProtocol(StringProtocol& parent);

    // Takes bytes of the packet until the document is complete; the rest stays unconsumed.
    // When it completes the document or finds it too long, this object is deleted.
    void ReceiveMessage(IOstrelSignals::Packet& packet) override;
    void MessageReceived(ConnectionHandle, bool, const std::string&) override {}
    void BinaryReceived(ConnectionHandle, const ByteVector&) override {}

    // Applies one byte to the depth and flags; false when it closed the outermost bracket.
    bool ProcessChar(char c);

    std::size_t BufferedBytes() const { return m_buffer.size(); }

    // Hands the document to the parent as TextBlock^Begin^L, the document, TextBlock^End^L,
    // L being the document's length in bytes.
    static void WrapJSONIntoTextBlockAndNotify(IProtocol& parent, ConnectionHandle connection, bool reliable,
                                               const std::string& document);

private:
    StringProtocol& m_parent;
    std::int32_t m_depth = 0;
    bool m_inString = false;
    bool m_escape = false;
    std::string m_buffer;
};

} // namespace Ostrel3
