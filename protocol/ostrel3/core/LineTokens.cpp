/*
 * Stores tokens in one reusable character buffer and records each as an offset and a length, with
 * a zero byte after it so that it also reads as a C string. Split fills the buffer from separated
 * text, Assign from ready tokens. Either call replaces the tokens of the one before.
 */
#include "ostrel3/core/LineTokens.h"

#include "ostrel3/core/AsciiText.h"

#include <cstring>
#include <limits>

namespace Ostrel3 {

char* LineTokens::Reserve(std::size_t size)
{
    // The buffer grows but does not shrink here. Growing can move it, so pointers into it do not
    // survive a larger request.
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
        // Trailing spaces go even when escaped, whereas an escaped leading space stays, because
        // its backslash has already ended the skipping.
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
    bool skipping = true;
    bool escaped = false;
    const char* c = text.data();
    const char* const end = c + text.size();
    for (; c < end; ++c) {
        // Tokens counted elsewhere use up the limit as well: with maximum 3 and counted 2, one
        // token is split off and the rest is copied unchanged into the last.
        if (counted + m_spans.size() >= limit) {
            std::memcpy(out, c, static_cast<std::size_t>(end - c));
            out += end - c;
            break;
        }
        const char character = *c;
        if (AsciiText::IsSpace(character)) {
            if (skipping) {
                continue;
            }
        } else {
            skipping = false;
        }
        if (escaped) {
            *out++ = character;
            escaped = false;
        } else if (character == '\\') {
            escaped = true;
        } else if (character == separator) {
            finishToken();
            skipping = true;
        } else {
            *out++ = character;
        }
    }
    finishToken();
}

void LineTokens::Assign(std::initializer_list<std::string_view> tokens)
{
    m_spans.clear();
    std::size_t size = 0;
    for (const std::string_view token : tokens) {
        // One extra byte per token holds its zero: lengths 2 and 3 need 7 bytes and start at
        // offsets 0 and 3.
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
