#pragma once

#include <string>

namespace Ostrel3 {

// One message waiting to be sent: a copy of the message and a text (a publish's format).
template <typename T>
class MessageItem
{
public:
    MessageItem(const T& message, const std::string& text)
        : m_message(message)
        , m_text(text)
    {}

    T& GetMessage() { return m_message; }
    const T& GetMessage() const { return m_message; }
    const std::string& GetText() const { return m_text; }

private:
    T m_message;
    std::string m_text;
};

} // namespace Ostrel3
