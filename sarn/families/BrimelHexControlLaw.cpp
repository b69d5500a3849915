/*
 * Writes and reads raw values as hexadecimal, converting through the unsigned number in both
 * directions so that negative raw values need no sign.
 */
#include "sarn/families/BrimelHexControlLaw.h"

#include "sarn/core/OstStringIStream.h"

#include <algorithm>
#include <charconv>

namespace Sarn {

namespace {

constexpr int HEX_BASE = 16;
// The most hexadecimal figures a 32-bit number has.
constexpr int HEX_FIGURES = 8;

} // namespace

BrimelHexControlLaw::BrimelHexControlLaw(unsigned int width)
    : m_width(static_cast<int>(width))
{}

OstString BrimelHexControlLaw::toString(const int& value, const int&, const int&, bool, bool,
                                        const ControlLawStringFormat&) const
{
    char figures[HEX_FIGURES];
    // Eight figures hold any 32-bit number, so the conversion cannot run out of room. It writes no
    // terminator, which is why the end pointer is kept.
    const auto end = std::to_chars(figures, figures + HEX_FIGURES, asUnsigned(value), HEX_BASE).ptr;
    const auto count = static_cast<int>(end - figures);
    OstString text("0x");
    // Width 8 with two figures adds six zeros. Without the max, a negative difference would become
    // a huge count.
    text.append(static_cast<std::size_t>(std::max(0, m_width - count)), '0');
    text.append(figures, end);
    return text;
}

int BrimelHexControlLaw::fromString(const OstString& text) const
{
    const bool prefixed = text.compare(0, 2, "0x") == 0 || text.compare(0, 2, "0X") == 0;
    OstStringIStream stream(prefixed ? OstString(text.substr(2)) : text);
    unsigned int number = 0;
    stream >> std::hex >> number;
    return asRaw(number);
}

} // namespace Sarn
