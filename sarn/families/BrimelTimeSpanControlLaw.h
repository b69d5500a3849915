#pragma once

#include "sarn/families/BrimelUnsignedControlLaw.h"

namespace Sarn {

// A duration in whole seconds (the raw value read as an unsigned number). From an hour on it reads
// hours:minutes:seconds, below minutes:seconds, every field filled with "0" to at least two
// figures: 59 reads "00:59", 3600 "01:00:00", 90061 "25:01:01". Reading takes up to three signed
// integers separated by ":" (h:m:s, m:s or s; a number that cannot be read counts as 0); the
// result wraps through an unsigned 32-bit number. "1:02:03" reads 3723.
class BrimelTimeSpanControlLaw : public BrimelUnsignedControlLaw
{
public:
    using BrimelUnsignedControlLaw::toString;
    OstString toString(const int& value, const int& min, const int& max, bool useMinOut, bool useMaxOut,
                       const ControlLawStringFormat& format) const override;
    int fromString(const OstString& text) const override;
};

} // namespace Sarn
