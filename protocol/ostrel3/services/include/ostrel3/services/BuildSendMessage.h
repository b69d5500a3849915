#pragma once

#include "ostrel3/services/IBuildSendMessage.h"
#include "ostrel3/transport/CommandQueue.h"

namespace Ostrel3 {

class IOstrelLibrary;
class IParser;

// The sending base of the event and device-state services.
class BuildSendMessage : public IBuildSendMessage, public CommandQueue
{
public:
    explicit BuildSendMessage(IOstrelLibrary* library);

    void BuildAndSendMessage(ConnectionHandle connection, const Message& message, bool isCommand) override;
    // The same with another parser (the error parser writes "Error" replies unquoted).
    void BuildAndSendMessage(ConnectionHandle connection, const Message& message, bool isCommand,
                             const IParser& parser);
    // Writes the line at once, beside the command queue (the markers of a group of replies).
    void SendUnqueued(ConnectionHandle connection, const Message& message, bool isCommand);

protected:
    IOstrelLibrary* GetLibrary() const { return m_library; }

private:
    IOstrelLibrary* m_library;
};

} // namespace Ostrel3
