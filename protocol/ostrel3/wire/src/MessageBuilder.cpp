#include "ostrel3/wire/MessageBuilder.h"

namespace Ostrel3 {

MessageBuilder::MessageBuilder(const Formatter& formatter)
    : m_formatter(formatter)
{}

std::string MessageBuilder::BuildMessage(const Message& message, bool isCommand) const
{
    std::string line = isCommand ? "" : "@";
    std::vector<std::string> tokens{message.CommandWord()};
    const bool writeNames = !isCommand && message.MessageType() == Message::InOrderKind;
    message.VisitParameters([&tokens, writeNames](const char* name, const char* value) {
        if (writeNames) {
            tokens.emplace_back(name);
        }
        tokens.emplace_back(value);
    });
    line += m_formatter.WrapAndSeparateParams(tokens);
    return line;
}

std::string BuildLine(const Message& message, bool isCommand, const IParser& parser)
{
    const Formatter formatter(parser);
    return MessageBuilder(formatter).BuildMessage(message, isCommand);
}

} // namespace Ostrel3
