#pragma once

#include <iosfwd>
#include <string>

namespace Sarn {

class OstString;

// A sequence of bytes, the value of type Block (code 8). On a binary stream its length is a
// UWord, so a block that is to be streamed holds at most 65,535 bytes.
class OstBlock : public std::basic_string<unsigned char>
{
public:
    using std::basic_string<unsigned char>::basic_string;

    OstBlock() = default;
    OstBlock(const std::basic_string<unsigned char>& bytes)
        : std::basic_string<unsigned char>(bytes)
    {}
    OstBlock(const OstBlock&) = default;
    OstBlock(OstBlock&&) noexcept = default;
    OstBlock& operator=(const OstBlock&) = default;
    OstBlock& operator=(OstBlock&&) noexcept = default;
    virtual ~OstBlock() = default;

    // The bytes of a text as they stand, without a terminating zero. (The free function
    // fromString(OstBlock&, const OstString&) parses a text of numbers instead.)
    static OstBlock fromString(const OstString& text);
    static OstBlock fromString(const char* text);

    // A copy of count bytes; count is 16 bits wide.
    static OstBlock fromData(const unsigned char* data, unsigned short count);
};

// The block's text form: each byte as an unsigned decimal number, one space between numbers.
std::ostream& operator<<(std::ostream& out, const OstBlock& block);

} // namespace Sarn
