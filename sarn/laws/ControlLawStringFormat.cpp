/*
 * Reads and writes the flag part of a law's text format: both methods let the base class handle
 * its own flags first, then add the law flags and the scale code, using one table in both
 * directions.
 */
#include "sarn/laws/ControlLawStringFormat.h"

#include "sarn/core/OstStringIStream.h"
#include "sarn/core/OstStringOStream.h"

namespace Sarn {

namespace {

struct ScaleCode
{
    char letter;
    UnitsFormatter::UnitsType type;
};

// In the order of the scale values, so entry i is the code of scale i.
constexpr ScaleCode SCALE_CODES[] = {
    {'M', UnitsFormatter::UnitsType::Mega},   {'K', UnitsFormatter::UnitsType::Kilo},
    {'N', UnitsFormatter::UnitsType::Normal}, {'m', UnitsFormatter::UnitsType::Milli},
    {'u', UnitsFormatter::UnitsType::Micro},  {'A', UnitsFormatter::UnitsType::Auto},
};

} // namespace

void ControlLawStringFormat::parseFlag(char c, OstStringIStream& stream)
{
    StringFormat::parseFlag(c, stream);
    switch (c) {
    case 'D':
        flags |= USE_LAW_FORMAT;
        break;
    case 'U':
        flags |= SHOW_UNITS;
        break;
    case '[':
        // Consumes through the closing bracket, or to the end of the text when there is none, so
        // bracketed letters are not taken for flags.
        while (stream >> c && c != ']') {
            for (const ScaleCode& code : SCALE_CODES) {
                if (code.letter == c) {
                    scale = code.type;
                }
            }
        }
        break;
    default:
        break;
    }
}

void ControlLawStringFormat::writeFlags(OstStringOStream& stream) const
{
    StringFormat::writeFlags(stream);
    if (showsUnits()) {
        stream << 'U';
    }
    if (usesLawFormat()) {
        stream << 'D';
    }
    const auto index = static_cast<std::size_t>(scale);
    // A scale outside the table writes no code at all.
    if (index < std::size(SCALE_CODES)) {
        stream << '[' << SCALE_CODES[index].letter << ']';
    }
}

} // namespace Sarn
