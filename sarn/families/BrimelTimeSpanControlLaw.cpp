#include "sarn/families/BrimelTimeSpanControlLaw.h"

#include "sarn/core/DecimalScanner.h"
#include "sarn/core/ValueText.h"

#include <climits>

namespace Sarn {

namespace {

constexpr std::uint32_t SECONDS_PER_MINUTE = 60;
constexpr std::uint32_t SECONDS_PER_HOUR = 3600;

// A field of at least two figures.
void appendField(OstString& text, std::uint32_t number)
{
    if (number < 10) {
        text += '0';
    }
    text += Sarn::toString(number);
}

} // namespace

OstString BrimelTimeSpanControlLaw::toString(const int& value, const int&, const int&, bool, bool,
                                             const ControlLawStringFormat&) const
{
    std::uint32_t seconds = asUnsigned(value);
    OstString text;
    if (seconds >= SECONDS_PER_HOUR) {
        appendField(text, seconds / SECONDS_PER_HOUR);
        text += ':';
        seconds %= SECONDS_PER_HOUR;
    }
    appendField(text, seconds / SECONDS_PER_MINUTE);
    text += ':';
    appendField(text, seconds % SECONDS_PER_MINUTE);
    return text;
}

int BrimelTimeSpanControlLaw::fromString(const OstString& text) const
{
    // Each number as a stream reads an int: a number beyond its range gives the nearest limit and
    // ends the reading, as does a field without a number.
    DecimalScanner scanner(text);
    long long fields[3] = {0, 0, 0};
    int count = 0;
    while (count < 3) {
        scanner.skipBlanks();
        const bool negative = scanner.peek() == '-';
        const DecimalScanner::Result result = scanner.readSigned(fields[count], INT_MIN, INT_MAX);
        if (result == DecimalScanner::Result::Overflow) {
            fields[count] = negative ? INT_MIN : INT_MAX;
        }
        ++count;
        if (result != DecimalScanner::Result::Ok || scanner.peek() != ':') {
            break;
        }
        scanner.advance();
    }
    long long total = 0;
    for (int field = 0; field < count; ++field) {
        total = total * (field == 0 ? 1 : SECONDS_PER_MINUTE) + fields[field];
    }
    return asRaw(static_cast<std::uint32_t>(total));
}

} // namespace Sarn
