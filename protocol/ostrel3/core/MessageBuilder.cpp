/*
 * Turns a message into one line of text: the command word and the parameter values, joined by the
 * formatter, with a leading @ for a reply. An in-order reply also writes each name before its
 * value, so Gain set to 5 adds the tokens gain and 5.
 */
#include "ostrel3/core/MessageBuilder.h"

namespace Ostrel3 {

MessageBuilder::MessageBuilder(const Formatter& formatter)
    : m_formatter(formatter)
{}

std::string MessageBuilder::BuildMessage(const Message& message, bool isCommand) const
{
    std::string line = isCommand ? "" : "@";
    std::vector<std::string> tokens{message.CommandWord()};
    const bool writeNames = !isCommand && message.MessageType() == Message::InOrderKind;
    for (const MessageParameter& parameter : message.GetParameters()) {
        if (writeNames) {
            tokens.emplace_back(parameter.ParameterName());
        }
        tokens.emplace_back(parameter.ParameterValue());
    }
    line += m_formatter.WrapAndSeparateParams(tokens);
    return line;
}

std::string BuildLine(const Message& message, bool isCommand, const IParser& parser)
{
    const Formatter formatter(parser);
    return MessageBuilder(formatter).BuildMessage(message, isCommand);
}

} // namespace Ostrel3
