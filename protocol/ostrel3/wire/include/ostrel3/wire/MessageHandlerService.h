#pragma once

#include "ostrel3/wire/MessageHandlerArgs.h"
#include "ostrel3/wire/MessageSignalFactory.h"
#include "ostrel3/wire/MessageSignalMap.h"

#include <memory>
#include <string>
#include <vector>

namespace Ostrel3 {

class IReportInterface;

// Dispatches one line: splits it, builds the message of its command word (or an
// "Unrecognized" message holding the whole line) and raises the word's signal.
// Built on the stack for one dispatch.
class MessageHandlerService
{
public:
    MessageHandlerService(const MessageSignalMap& map, const IReportInterface* sender);

    // Exceptions of observers end that raise and are dropped here.
    void RaiseSignal(MessageHandlerArgs& args) const;

    // The new, empty message of the word (marked as reply for "@word"), or null.
    std::unique_ptr<Message> ConstructMessage(const std::string& command,
                                              MessageSignalFactory& factory) const;
    // Fills the message from the tokens after the first.
    static void PopulateParams(Message& message, const std::vector<std::string>& tokens);
    std::unique_ptr<Message> BuildMessage(const std::vector<std::string>& tokens,
                                          MessageSignalFactory& factory) const;

private:
    const MessageSignalMap& m_map;
    const IReportInterface* m_sender;
};

} // namespace Ostrel3
