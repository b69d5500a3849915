#include "sarn/streams/OstBlock.h"

#include "sarn/streams/OstString.h"

#include <charconv>
#include <cstring>
#include <ostream>
#include <string>

namespace Sarn {

OstBlock OstBlock::fromString(const OstString& text)
{
    return OstBlock(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

OstBlock OstBlock::fromString(const char* text)
{
    if (text == nullptr) {
        return OstBlock();
    }
    return OstBlock(reinterpret_cast<const unsigned char*>(text), std::strlen(text));
}

OstBlock OstBlock::fromData(const unsigned char* data, unsigned short count)
{
    if (count == 0) {
        return OstBlock();
    }
    return OstBlock(data, count);
}

std::ostream& operator<<(std::ostream& out, const OstBlock& block)
{
    // Written as one text, so that the stream's number flags (hex, say) do not reach the bytes.
    std::string text;
    text.reserve(block.size() * 4);
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (i > 0) {
            text += ' ';
        }
        char digits[4];
        const char* end = std::to_chars(digits, digits + sizeof digits, static_cast<unsigned>(block[i])).ptr;
        text.append(digits, static_cast<std::size_t>(end - digits));
    }
    return out << text;
}

} // namespace Sarn
