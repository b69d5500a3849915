#include "ostrel3/transport/JSONProtocol.h"

#include "ostrel3/transport/StringProtocol.h"
#include "ostrel3/wire/MachineParser.h"
#include "ostrel3/wire/MessageBuilder.h"
#include "ostrel3/wire/TextBlock.h"

namespace Ostrel3 {

JSONProtocol::JSONProtocol(StringProtocol& parent)
    : m_parent(parent)
{}

void JSONProtocol::ReceiveMessage(IOstrelSignals::Packet& packet)
{
    const std::size_t limit = m_parent.GetFramingLimits().maxJSONDocumentBytes;
    for (const std::uint8_t byte : packet.data) {
        if (m_buffer.size() >= limit) {
            m_parent.JSONDocumentTooLong(packet); // deletes this object
            return;
        }
        const char c = static_cast<char>(byte);
        m_buffer += c;
        ++packet.consumed;
        if (!ProcessChar(c)) {
            // Complete: end this object first, so that whatever the announcement leads to
            // finds the connection back in line mode.
            const std::string document(m_buffer.c_str());
            StringProtocol& parent = m_parent;
            const ConnectionHandle connection = packet.connection;
            const bool reliable = packet.reliable;
            parent.JSONConsumed(connection); // deletes this object
            WrapJSONIntoTextBlockAndNotify(parent, connection, reliable, document);
            return;
        }
    }
}

bool JSONProtocol::ProcessChar(char c)
{
    switch (c) {
    case '"':
        if (m_escape) {
            m_escape = false;
        } else {
            m_inString = !m_inString;
        }
        break;
    case '\\':
        m_escape = !m_escape;
        break;
    case '{':
    case '[':
        m_escape = false;
        if (!m_inString) {
            ++m_depth;
        }
        break;
    case '}':
    case ']':
        m_escape = false;
        if (!m_inString && --m_depth == 0) {
            return false;
        }
        break;
    default:
        m_escape = false;
        break;
    }
    return true;
}

void JSONProtocol::WrapJSONIntoTextBlockAndNotify(IProtocol& parent, ConnectionHandle connection,
                                                  bool reliable, const std::string& document)
{
    const MachineParser parser;
    const Formatter formatter(parser);
    const MessageBuilder builder(formatter);
    const std::string size = std::to_string(document.size());

    TextBlock block;
    block.SetParameter("Marker", "Begin");
    block.SetParameter("Size", size.c_str());
    parent.MessageReceived(connection, reliable, builder.BuildMessage(block, true));
    parent.MessageReceived(connection, reliable, document);
    block.SetParameter("Marker", "End");
    parent.MessageReceived(connection, reliable, builder.BuildMessage(block, true));
}

} // namespace Ostrel3
