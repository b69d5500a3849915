#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

namespace Ostrel3 {

class Message;

// Sends a message built with the machine parser: a command through the command queue, a
// reply at once.
class IBuildSendMessage
{
public:
    virtual ~IBuildSendMessage() = default;

    virtual void BuildAndSendMessage(ConnectionHandle connection, const Message& message, bool isCommand) = 0;
};

} // namespace Ostrel3
