/*
 * Turns a zero-based number into a counting text and back, with one value set apart for a fixed
 * text. Both directions test that special case first and otherwise differ by one.
 */
#include "sarn/laws/VomoRecallListControlLaw.h"

#include "sarn/core/ValueText.h"
#include "sarn/laws/UnitsFormatters.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Sarn {

namespace {

const char* const ALL_PRESETS = "All Presets";
constexpr float ALL_PRESETS_VALUE = 25.0f;
// "1 to " before the number.
constexpr std::size_t NUMBER_POSITION = 5;

} // namespace

VomoRecallListControlLaw::VomoRecallListControlLaw()
    : VomoMcControlLaw<float>(unitsNone(), 0.0f, 100.0f)
{}

OstString VomoRecallListControlLaw::toString(const float& value, const float&, const float&, bool, bool,
                                             const ControlLawStringFormat&) const
{
    if (value == ALL_PRESETS_VALUE) {
        return ALL_PRESETS;
    }
    // The fraction is dropped before one is added, so 6.9 shows as "1 to 7". At the largest long
    // long the addition is left out, since it would overflow.
    const long long whole = detail::unitsToRaw<long long>(std::trunc(value));
    return "1 to " + Sarn::toString(whole < std::numeric_limits<long long>::max() ? whole + 1 : whole);
}

float VomoRecallListControlLaw::fromString(const OstString& text) const
{
    if (text == ALL_PRESETS) {
        return ALL_PRESETS_VALUE;
    }
    // Never past the end of a short text.
    const OstString number = text.substr(std::min(NUMBER_POSITION, text.size()));
    long long count = 0;
    Sarn::fromString(count, number);
    return static_cast<float>(static_cast<double>(count) - 1.0);
}

} // namespace Sarn
