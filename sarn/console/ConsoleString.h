#pragma once

#include "sarn/streams/OstString.h"

#include <cstddef>
#include <string_view>

namespace Sarn {

// A token of a console line: a view into the line (its position and length), never a copy. A
// token stays valid only while its line lives and is unchanged.
class ConsoleString
{
public:
    ConsoleString() = default;
    ConsoleString(const OstString& line, std::size_t start, std::size_t length)
        : m_line(&line)
        , m_start(start)
        , m_length(length)
    {}

    const OstString* getLine() const { return m_line; }
    std::size_t getStart() const { return m_start; }
    std::size_t getLength() const { return m_length; }
    bool empty() const { return m_length == 0; }

    // The viewed characters (empty for a token without a line).
    std::string_view view() const
    {
        return m_line ? std::string_view(*m_line).substr(m_start, m_length) : std::string_view();
    }
    // A copy of the viewed characters, for a holder that outlives the line.
    OstString toString() const { return OstString(view()); }

    friend bool operator==(const ConsoleString& token, std::string_view text) { return token.view() == text; }
    friend bool operator!=(const ConsoleString& token, std::string_view text) { return token.view() != text; }

private:
    const OstString* m_line = nullptr;
    std::size_t m_start = 0;
    std::size_t m_length = 0;
};

} // namespace Sarn
