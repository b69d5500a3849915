#pragma once

#include "sarn/families/BrimelUnsignedControlLaw.h"

namespace Sarn {

// An IPv4 address, first byte in the most significant byte of the raw value: the text is the four
// bytes in decimal joined by "." ("192.168.1.20"). Reading takes up to four fields separated by
// "."; each field is the decimal integer it starts with, modulo 256 (0 when it has none), and a
// missing field counts as 0.
class BrimelIPAddressControlLaw : public BrimelUnsignedControlLaw
{
public:
    using BrimelUnsignedControlLaw::toString;
    OstString toString(const int& value, const int& min, const int& max, bool useMinOut, bool useMaxOut,
                       const ControlLawStringFormat& format) const override;
    int fromString(const OstString& text) const override;
};

} // namespace Sarn
