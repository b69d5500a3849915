#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

#include <string>

namespace Ostrel3 {

class IParser;
class IReportInterface;
class Message;

// How services send: a command through the command queue, a reply at once, converted to
// JSON when the sender's report interface says the connection answers a JSON-RPC request.
class IBuildSendMessages
{
public:
    virtual ~IBuildSendMessages() = default;

    virtual void BuildAndSendMessage(ConnectionHandle connection, const Message& message, bool isCommand,
                                     const IParser& parser, const IReportInterface* sender) = 0;
    virtual std::string BuildMessage(const Message& message, bool isCommand, const IParser& parser) = 0;
    // An "Error" reply with the error text and the request's line; never converted to JSON.
    virtual void BuildAndSendErrorMessage(ConnectionHandle connection, const std::string& errorText,
                                          const std::string& requestText) = 0;
    // Writes the line at once, beside the command queue: the markers that frame a group of
    // replies travel on the same ordered path as the replies themselves.
    virtual void SendUnqueued(ConnectionHandle connection, const Message& message, bool isCommand,
                              const IParser& parser) = 0;
};

} // namespace Ostrel3
