/*
 * Writes a pan position as a side and a percentage and reads such text back. Writing measures the
 * value against the caller's range, while reading uses the fixed scale of 0 to 10000, so one text
 * can stand for different raw values when the range is narrower.
 */
#include "sarn/families/BrimelPanControlLaw.h"

#include "sarn/core/ValueText.h"
#include "sarn/laws/UnitsFormatters.h"

#include <cmath>

namespace Sarn {

namespace {

constexpr int PAN_LEFT = 0;
constexpr int PAN_CENTRE = 5000;
constexpr int PAN_RIGHT = 10000;
// The highest raw value a text reads as: one below the right end.
constexpr int PAN_READ_MAX = PAN_RIGHT - 1;
// Percent of the way from the centre to one side per unit of position.
constexpr double PERCENT_PER_HALF = 200.0;

bool containsAny(const OstString& text, const char* letters)
{
    return text.find_first_of(letters) != OstString::npos;
}

} // namespace

BrimelPanControlLaw::BrimelPanControlLaw()
    : BrimelScalarControlLaw(unitsNone(), PAN_LEFT, PAN_RIGHT)
{}

OstString BrimelPanControlLaw::toString(const int& value, const int& min, const int& max, bool useMinOut,
                                        bool useMaxOut, const ControlLawStringFormat& format) const
{
    if (value == min && useMinOut) {
        return "Left";
    }
    if (value == max && useMaxOut) {
        return "Right";
    }
    if (value == PAN_CENTRE) {
        return "Centre";
    }
    const double position = BrimelControlLaw::toNormalized(value, min, max);
    // The side depends on the raw value, the amount on the position within the caller's range.
    const bool left = value < PAN_CENTRE;
    OstString text;
    Sarn::toString(left ? (0.5 - position) * PERCENT_PER_HALF : (position - 0.5) * PERCENT_PER_HALF, text,
                   effectiveFormat(format));
    text += left ? "L" : "R";
    return text;
}

int BrimelPanControlLaw::fromString(const OstString& text) const
{
    double number = 0.0;
    Sarn::fromString(number, text);
    double position = number;
    // The bare words must be handled before the letter search: they hold no number, so "L" would
    // otherwise come out as 0.5, the centre.
    if (text == "L" || text == "l" || text == "Left") {
        return PAN_LEFT;
    }
    if (containsAny(text, "Ll")) {
        // "50L" gives 0.5 - 0.25, which is raw 2500.
        position = 0.5 - number / PERCENT_PER_HALF;
    } else if (text == "R" || text == "r" || text == "Right") {
        return PAN_READ_MAX;
    } else if (containsAny(text, "Rr")) {
        position = 0.5 + number / PERCENT_PER_HALF;
    } else if (containsAny(text, "Cc")) {
        return PAN_CENTRE;
    }
    const double raw = std::trunc(position * PAN_RIGHT);
    // The negated test sends NaN to the left end as well as negative results such as -2500 from
    // "150L". Both bounds are checked before the cast, which is undefined for values an int cannot
    // hold.
    if (!(raw >= PAN_LEFT)) {
        return PAN_LEFT;
    }
    if (raw >= PAN_RIGHT) {
        return PAN_READ_MAX;
    }
    return static_cast<int>(raw);
}

} // namespace Sarn
