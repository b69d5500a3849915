#include "sarn/readers/ValueStreams.h"

#include "sarn/core/BlockTextParser.h"
#include "sarn/streams/OstString.h"
#include "sarn/streams/SarnException.h"

#include <string>

namespace Sarn {
namespace ValueStreams {

namespace {

template <typename Wide, typename Narrow>
std::istream& readNarrow(std::istream& in, Narrow& value, int low, int high)
{
    Wide wide = 0;
    if (!(in >> wide)) {
        value = 0;
        return in;
    }
    if (wide < low || wide > high) {
        throw SarnException("Could not convert \"" + std::to_string(wide) + "\" to target type");
    }
    value = static_cast<Narrow>(wide);
    return in;
}

} // namespace

std::istream& operator>>(std::istream& in, unsigned char& value)
{
    return readNarrow<unsigned short>(in, value, 0, 255);
}

std::istream& operator>>(std::istream& in, signed char& value)
{
    return readNarrow<short>(in, value, -128, 127);
}

std::istream& operator>>(std::istream& in, OstBlock& value)
{
    std::string line;
    std::getline(in, line);
    OstBlock block;
    BlockTextParser::parse(block, OstString(line));
    value = block;
    in.clear();
    return in;
}

std::istream& operator>>(std::istream& in, OstUnits& value)
{
    return in >> value.value;
}

std::istream& operator>>(std::istream& in, OstPercent& value)
{
    return in >> value.value;
}

std::istream& operator>>(std::istream& in, OstError& value)
{
    return in >> value.code;
}

std::ostream& operator<<(std::ostream& out, const unsigned char& value)
{
    return out << static_cast<unsigned short>(value);
}

std::ostream& operator<<(std::ostream& out, const signed char& value)
{
    return out << static_cast<short>(value);
}

std::ostream& operator<<(std::ostream& out, const OstBlock& value)
{
    const char* separator = "";
    for (const unsigned char byte : value) {
        out << separator << static_cast<unsigned>(byte);
        separator = ",";
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const OstUnits& value)
{
    return out << value.value;
}

std::ostream& operator<<(std::ostream& out, const OstPercent& value)
{
    return out << value.value;
}

std::ostream& operator<<(std::ostream& out, const OstError& value)
{
    return out << value.code;
}

} // namespace ValueStreams
} // namespace Sarn
