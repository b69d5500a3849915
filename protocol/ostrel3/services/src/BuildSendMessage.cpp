#include "ostrel3/services/BuildSendMessage.h"

#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/wire/MachineParser.h"
#include "ostrel3/wire/MessageBuilder.h"

namespace Ostrel3 {

BuildSendMessage::BuildSendMessage(IOstrelLibrary* library)
    : CommandQueue(library)
    , m_library(library)
{}

void BuildSendMessage::BuildAndSendMessage(ConnectionHandle connection, const Message& message,
                                           bool isCommand)
{
    BuildAndSendMessage(connection, message, isCommand, MachineParser());
}

void BuildSendMessage::BuildAndSendMessage(ConnectionHandle connection, const Message& message,
                                           bool isCommand, const IParser& parser)
{
    const ByteVector bytes = ToBytes(BuildLine(message, isCommand, parser) + "\n");
    if (isCommand) {
        SendReadyCommand(connection, bytes);
    } else if (m_library) {
        m_library->SendData(connection, bytes);
    }
}

void BuildSendMessage::SendUnqueued(ConnectionHandle connection, const Message& message, bool isCommand)
{
    if (m_library) {
        m_library->SendData(connection, ToBytes(BuildLine(message, isCommand, MachineParser()) + "\n"));
    }
}

} // namespace Ostrel3
