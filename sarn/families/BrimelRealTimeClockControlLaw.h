#pragma once

#include "sarn/families/BrimelUnsignedControlLaw.h"

namespace Sarn {

// A clock reading in seconds since 1970-01-01 00:00:00 UTC (the raw value read as an unsigned
// number, so readings run to the year 2106). The text is the UTC date and time as "Friday,
// January 02, 1970 00:00:00" (weekday, month, two-figure day, year, 24-hour time) with English
// names, whatever the process's time zone and locale. Reading takes a decimal integer (0 when
// there is none); the date text is not read back.
class BrimelRealTimeClockControlLaw : public BrimelUnsignedControlLaw
{
public:
    using BrimelUnsignedControlLaw::toString;
    OstString toString(const int& value, const int& min, const int& max, bool useMinOut, bool useMaxOut,
                       const ControlLawStringFormat& format) const override;
    int fromString(const OstString& text) const override;
};

} // namespace Sarn
