#pragma once

#include "sarn/families/BrimelScalarControlLaw.h"

namespace Sarn {

// A pan position: raw 0 is left, 5000 the centre, 10000 right; no unit.
//
// Text, with n the position of the value over the caller's range: "Left" at the caller's minimum
// when its minimum out value is in use, "Right" likewise at the maximum; up to 4999 the number
// (0.5 - n) * 200 followed by "L"; 5000 "Centre"; above, (n - 0.5) * 200 followed by "R" (over
// 0 to 10000, 2500 reads "50L" and 7500 "50R").
//
// Reading, in this order: "L", "l" or "Left" is 0; a text with "L" or "l" is the position
// 0.5 - x / 200, with x the number the text starts with; "R", "r" or "Right" is 9999; a text with
// "R" or "r" is 0.5 + x / 200; a text with "C" or "c" is 5000; anything else is the position x
// itself (0 to 1). A position p gives trunc(p * 10000), at least 0 and at most 9999. "Centre"
// contains an "r" and reads as the centre.
class BrimelPanControlLaw : public BrimelScalarControlLaw
{
public:
    BrimelPanControlLaw();

    using BrimelScalarControlLaw::toString;
    OstString toString(const int& value, const int& min, const int& max, bool useMinOut, bool useMaxOut,
                       const ControlLawStringFormat& format) const override;
    int fromString(const OstString& text) const override;
};

} // namespace Sarn
