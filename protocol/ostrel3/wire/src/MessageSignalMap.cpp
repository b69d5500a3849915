#include "ostrel3/wire/MessageSignalMap.h"

#include "ostrel3/wire/AsciiText.h"
#include "ostrel3/wire/BatchParser.h"
#include "ostrel3/wire/MessageHandlerService.h"

namespace Ostrel3 {

std::string MessageSignalMap::Key(const std::string& command)
{
    return AsciiText::ToLower(!command.empty() && command[0] == '@' ? command.substr(1) : command);
}

void MessageSignalMap::SetMessageSignalFactory(const MessageSignalFactory& factory)
{
    m_factories[factory.Command()] = factory;
}

void MessageSignalMap::RemoveMessageSignalFactory(const std::string& command)
{
    m_factories.erase(AsciiText::ToLower(command));
}

MessageSignalFactory MessageSignalMap::GetMessageSignalFactory(const std::string& command) const
{
    const MessageSignalFactory* found = FindMessageSignalFactory(command);
    return found ? *found : MessageSignalFactory();
}

const MessageSignalFactory* MessageSignalMap::FindMessageSignalFactory(std::string_view command) const
{
    if (!command.empty() && command[0] == '@') {
        command.remove_prefix(1);
    }
    // Command words are short: lower-cased on the stack when they fit.
    char buffer[64];
    std::string longKey;
    std::string_view key;
    if (command.size() <= sizeof buffer) {
        for (std::size_t i = 0; i < command.size(); ++i) {
            buffer[i] = AsciiText::ToLower(command[i]);
        }
        key = std::string_view(buffer, command.size());
    } else {
        longKey = AsciiText::ToLower(std::string(command));
        key = longKey;
    }
    const auto found = m_factories.find(key);
    return found == m_factories.end() ? nullptr : &found->second;
}

std::vector<MessageSignalFactory> MessageSignalMap::GetMessageSignals() const
{
    std::vector<MessageSignalFactory> factories;
    factories.reserve(m_factories.size());
    for (const auto& entry : m_factories) {
        factories.push_back(entry.second);
    }
    return factories;
}

void MessageSignalMap::SetReplyHandler(const std::string& command,
                                       ISignalObserver<MessageSignalData>* handler)
{
    const auto found = m_factories.find(Key(command));
    if (found != m_factories.end()) {
        found->second.SetReplyHandler(handler);
    }
}

void MessageSignalMap::SignalRaised(MessageSignalData& data)
{
    const Message* message = data.Command();
    if (!message) {
        return;
    }
    if (message->GetIsReply()) {
        const auto found = m_factories.find(Key(message->CommandWord()));
        if (found != m_factories.end() && found->second.GetReplyHandler()) {
            found->second.GetReplyHandler()->SignalRaised(data);
        }
        return;
    }
    const char* marker = message->GetParameter("Marker");
    if (AsciiText::EqualsIgnoreCase(message->CommandWord(), "Batch") && marker &&
        AsciiText::EqualsIgnoreCase(marker, "Data")) {
        const BatchParser parser;
        std::vector<std::string> tokens;
        parser.ParseLine(data.Text(), tokens, 3);
        if (tokens.size() > 3) {
            MessageHandlerArgs args(data.Source(), true, tokens[3], parser);
            MessageHandlerService(*this, data.GetSender()).RaiseSignal(args);
        }
    }
}

} // namespace Ostrel3
