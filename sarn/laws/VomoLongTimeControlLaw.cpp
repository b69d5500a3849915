/*
 * Rounds, steps, writes and reads times held as seconds, with a grain that widens at 60 s and
 * again at 300 s. Validation picks the grain from the value alone, while a step also looks at its
 * direction, hence the two grain functions. Stepping does not run the validators, and the text
 * always uses minutes and seconds, whatever format is asked for.
 */
#include "sarn/laws/VomoLongTimeControlLaw.h"

#include "sarn/core/ValueText.h"
#include "sarn/laws/LawTextReader.h"
#include "sarn/laws/UnitsFormatters.h"

#include <cmath>

namespace Sarn {

namespace {

// The grain of validation at a value.
float grainAt(float value)
{
    // The value before rounding decides: 298 takes grain 5 and becomes 300, while 340 takes grain
    // 60 and becomes 360.
    if (value < 60.0f) {
        return 1.0f;
    }
    return value < 300.0f ? 5.0f : 60.0f;
}

// The grain of one step from a value in a direction.
float stepGrain(float value, bool up)
{
    // Going down from exactly 60 must use the finer grain: it gives 59, where a grain of 5 would
    // jump to 55.
    if (value < 60.0f || (value == 60.0f && !up)) {
        return 1.0f;
    }
    if (value < 300.0f || (value == 300.0f && !up)) {
        return 5.0f;
    }
    return 60.0f;
}

// A count truncated toward zero, kept in 32 unsigned bits.
unsigned int wholeCount(double value)
{
    return detail::convertThrough<unsigned int, long long>(std::trunc(value));
}

} // namespace

VomoLongTimeControlLaw::VomoLongTimeControlLaw()
    : LogControlLaw<float>(unitsSeconds(), 0.0f, 3.4e38f)
{
    getFormat().precision = 1;
}

bool VomoLongTimeControlLaw::validateValue(const float& min, const float& max, bool useMinOut, bool useMaxOut,
                                           float& value) const
{
    // A change by the chain counts as well as one by the rounding.
    bool changed = false;
    if (getValidator() != nullptr) {
        changed = getValidator()->validateChain(*this, min, max, useMinOut, useMaxOut, value);
    }
    // Chosen after the chain has run, since a validator may have moved the value across 60 or 300.
    const double grain = grainAt(value);
    const float rounded = fromUnits(Sarn::round(toUnits(value) / grain) * grain);
    changed |= detail::valueChanged(value, rounded);
    value = rounded;
    return changed;
}

void VomoLongTimeControlLaw::step(int steps, const float&, const float&, bool, bool, float& value) const
{
    // A zero count leaves the value as it is, without even rounding it to the grain.
    if (steps == 0) {
        return;
    }
    const bool up = steps > 0;
    const float grain = stepGrain(value, up);
    const float moved = up ? value + grain : value - grain;
    // Brings a value that was off the grid back onto it: 62 moved up gives 67, which rounds to 65.
    value = static_cast<float>(Sarn::round(moved / grain)) * grain;
}

OstString VomoLongTimeControlLaw::toString(const float& value, const float&, const float&, bool, bool,
                                           const ControlLawStringFormat&) const
{
    const unsigned int minutes = wholeCount(value / 60.0);
    // Both parts are truncated, so the seconds never show as 60: 119.9 gives 1 minute and 119 % 60
    // = 59 seconds.
    const unsigned int seconds = wholeCount(value) % 60;
    OstString text;
    if (minutes != 0) {
        text = Sarn::toString(minutes) + "m ";
        if (seconds == 0) {
            return text;
        }
    }
    // Reached with zero seconds only when there are no minutes, so 0 shows "0s" and not an empty
    // text.
    return text + Sarn::toString(seconds) + "s";
}

float VomoLongTimeControlLaw::fromString(const OstString& text) const
{
    LawTextReader reader(text);
    float number = 0.0f;
    OstString word;
    reader.readNumber(number);
    reader.readWord(word);
    if (word == "s") {
        return number;
    }
    // Minutes may be followed by seconds: "2m 5s" gives 5 + 60 x 2 = 125. The word after the
    // second number is not checked.
    if (word == "m") {
        float seconds = 0.0f;
        reader.readNumber(seconds);
        return seconds + 60.0f * number;
    }
    return 0.0f;
}

} // namespace Sarn
