#pragma once

#include "sarn/streams/OstString.h"

namespace Sarn {

class OstStringIStream;
class OstStringOStream;

// The text form of floating-point values: a precision (decimal places after the point in fixed
// notation, after the leading figure in exponent notation) and flags. Bit 0 strips trailing zeros
// (letter "Z"), bit 1 selects exponent notation (letter "e"; clear means fixed, letter "f").
// Derived formats use further bits and letters by replacing parseFlag and writeFlags.
//
// Its own text form is "." precision notation-letter flag-letters; the default format (precision
// 6, strip) is ".6fZ" and is the format of every conversion given no format.
class StringFormat
{
public:
    static constexpr unsigned STRIP_TRAILING_ZEROS = 0x1;
    static constexpr unsigned EXPONENT = 0x2;

    StringFormat() = default;
    StringFormat(int formatPrecision, unsigned formatFlags)
        : precision(formatPrecision)
        , flags(formatFlags)
    {}
    virtual ~StringFormat() = default;

    OstString toString() const;
    void fromString(const OstString& text);

    // Clears the flags, then reads: an optional "." and signed precision, the notation letter
    // ("e" sets EXPONENT, "f" or any other letter leaves it clear), then every further character is
    // offered to parseFlag; when a read finds the end of the text, the character read last is
    // offered once more. Blanks before each character are skipped.
    virtual void parseString(OstStringIStream& stream);
    virtual void constructString(OstStringOStream& stream) const;
    // The base sets STRIP_TRAILING_ZEROS for "Z" and ignores any other character.
    virtual void parseFlag(char c, OstStringIStream& stream);
    // The base writes "Z" when STRIP_TRAILING_ZEROS is set.
    virtual void writeFlags(OstStringOStream& stream) const;

    int precision = 6;
    unsigned flags = STRIP_TRAILING_ZEROS;
};

} // namespace Sarn
