#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Ostrel3 {

// The tokens of one line, cut once into a buffer that is reused from line to line. Each
// token is a zero-terminated view into that buffer, valid until the next Split or Clear.
class LineTokens
{
public:
    static constexpr std::int32_t NoMaximum = -1;

    // Cuts text at the separator: leading white space of a token is skipped, a backslash
    // takes the next character as it is (and is itself dropped), trailing white space of
    // every token is removed, and the last token is kept even when empty. With a maximum m,
    // once `counted` plus the tokens cut reach m the rest of the text becomes one last token
    // taken as it is. Replaces what the object held.
    void Split(std::string_view text, char separator, std::int32_t maximum = NoMaximum,
               std::size_t counted = 0);
    // Replaces what the object held by copies of the given tokens.
    void Assign(std::initializer_list<std::string_view> tokens);

    std::size_t Count() const { return m_spans.size(); }
    bool Empty() const { return m_spans.empty(); }
    const char* Text(std::size_t index) const { return m_buffer.data() + m_spans[index].offset; }
    std::string_view View(std::size_t index) const
    {
        return std::string_view(Text(index), m_spans[index].length);
    }

private:
    struct Span
    {
        std::size_t offset;
        std::size_t length;
    };

    char* Reserve(std::size_t size);

    std::vector<char> m_buffer;
    std::vector<Span> m_spans;
};

} // namespace Ostrel3
