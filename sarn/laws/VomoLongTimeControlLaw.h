#pragma once

#include "sarn/laws/LogControlLaw.h"

namespace Sarn {

// A long time in seconds (0 to 3.4e38), with logarithmic positions, shown in whole minutes and
// seconds: 45 shows "45s", 60 "1m " (the blank stays), 90 "1m 30s". It reads "90s" and "2m 5s";
// a text without the word "s" or "m" reads as 0. Set values are whole seconds below a minute,
// multiples of 5 s below five minutes and whole minutes from there up; a step moves one grain.
class VomoLongTimeControlLaw : public LogControlLaw<float>
{
public:
    VomoLongTimeControlLaw();

    using LogControlLaw<float>::toString;

    // The validator chain first, if any; then the value is rounded to its grain (1 s below 60 s,
    // 5 s below 300 s, 60 s from there up).
    bool validateValue(const float& min, const float& max, bool useMinOut, bool useMaxOut,
                       float& value) const override;
    // One grain up or down whatever the count (only its sign counts), rounded to that grain;
    // moving down from 60 s or 300 s takes the finer grain below. Not clamped.
    void step(int steps, const float& min, const float& max, bool useMinOut, bool useMaxOut,
              float& value) const override;
    OstString toString(const float& value, const float& min, const float& max, bool useMinOut, bool useMaxOut,
                       const ControlLawStringFormat& format) const override;
    float fromString(const OstString& text) const override;
    // Whole seconds: the finest time the text shows.
    double getSmallestShownUnits() const override { return 1.0; }
};

} // namespace Sarn
