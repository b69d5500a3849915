#pragma once

#include "ostrel3/wire/Formatter.h"
#include "ostrel3/wire/Message.h"

#include <string>

namespace Ostrel3 {

// Builds the line of a message (without its line feed): the command word, then the values
// by the rules of the message's kind; a reply starts with "@".
class MessageBuilder
{
public:
    explicit MessageBuilder(const Formatter& formatter);

    std::string BuildMessage(const Message& message, bool isCommand) const;

private:
    const Formatter& m_formatter;
};

// The line of a message built with a message builder over a formatter over the parser.
std::string BuildLine(const Message& message, bool isCommand, const IParser& parser);

} // namespace Ostrel3
