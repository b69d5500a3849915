#include "ostrel3/wire/LineTokens.h"

#include "ostrel3/wire/AsciiText.h"
#include "ostrel3/wire/Assert.h"

#include <cstring>
#include <limits>

namespace Ostrel3 {

char* LineTokens::Reserve(std::size_t size)
{
    if (m_buffer.size() < size) {
        m_buffer.resize(size);
    }
    return m_buffer.data();
}

void LineTokens::Split(std::string_view text, char separator, std::int32_t maximum, std::size_t counted)
{
    m_spans.clear();
    // No token is longer than the text, and there is at most one token per character and one.
    char* const base = Reserve(2 * text.size() + 2);
    char* out = base;
    char* tokenStart = base;
    const auto finishToken = [&] {
        char* end = out;
        while (end > tokenStart && AsciiText::IsSpace(end[-1])) {
            --end;
        }
        *end = '\0';
        m_spans.push_back(
            {static_cast<std::size_t>(tokenStart - base), static_cast<std::size_t>(end - tokenStart)});
        out = end + 1;
        tokenStart = out;
    };

    const std::size_t limit =
        maximum == NoMaximum ? std::numeric_limits<std::size_t>::max() : static_cast<std::size_t>(maximum);
    const char* c = text.data();
    const char* const end = c + text.size();
    for (;;) {
        if (counted + m_spans.size() >= limit) {
            // The rest is one token, taken as it is.
            std::memcpy(out, c, static_cast<std::size_t>(end - c));
            out += end - c;
            break;
        }
        while (c < end && AsciiText::IsSpace(*c)) {
            ++c; // leading white space of a token
        }
        bool separated = false;
        while (c < end) {
            while (c < end && *c != separator && *c != '\\') {
                *out++ = *c++;
            }
            if (c == end) {
                break;
            }
            if (*c == '\\') {
                // The escaped character is taken as it is; a last backslash is dropped.
                if (++c < end) {
                    *out++ = *c++;
                }
                continue;
            }
            ++c; // the separator
            separated = true;
            break;
        }
        if (!separated) {
            break;
        }
        finishToken();
    }
    finishToken();
    OSTREL3_ASSERT(m_spans.back().offset + m_spans.back().length < 2 * text.size() + 2);
}

void LineTokens::Assign(std::initializer_list<std::string_view> tokens)
{
    m_spans.clear();
    std::size_t size = 0;
    for (const std::string_view token : tokens) {
        size += token.size() + 1;
    }
    char* const base = Reserve(size);
    std::size_t offset = 0;
    for (const std::string_view token : tokens) {
        std::memcpy(base + offset, token.data(), token.size());
        base[offset + token.size()] = '\0';
        m_spans.push_back({offset, token.size()});
        offset += token.size() + 1;
    }
}

} // namespace Ostrel3
