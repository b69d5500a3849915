#include "sarn/core/StringFormat.h"

#include "sarn/core/OstStringIStream.h"
#include "sarn/core/OstStringOStream.h"

namespace Sarn {

OstString StringFormat::toString() const
{
    OstStringOStream stream;
    constructString(stream);
    return stream.text();
}

void StringFormat::fromString(const OstString& text)
{
    OstStringIStream stream(text);
    parseString(stream);
}

void StringFormat::parseString(OstStringIStream& stream)
{
    flags = 0;
    char c = 0;
    if (!(stream >> c)) {
        return;
    }
    if (c == '.') {
        int value = 0;
        if (!(stream >> value)) {
            return;
        }
        precision = value;
        if (!(stream >> c)) {
            return;
        }
    }
    if (c == 'e') {
        flags |= EXPONENT;
    }
    // The last character is offered once more when the read that follows it finds the end.
    while (stream.good()) {
        stream >> c;
        parseFlag(c, stream);
    }
}

void StringFormat::constructString(OstStringOStream& stream) const
{
    stream << '.' << precision << ((flags & EXPONENT) != 0 ? 'e' : 'f');
    writeFlags(stream);
}

void StringFormat::parseFlag(char c, OstStringIStream&)
{
    if (c == 'Z') {
        flags |= STRIP_TRAILING_ZEROS;
    }
}

void StringFormat::writeFlags(OstStringOStream& stream) const
{
    if ((flags & STRIP_TRAILING_ZEROS) != 0) {
        stream << 'Z';
    }
}

} // namespace Sarn
