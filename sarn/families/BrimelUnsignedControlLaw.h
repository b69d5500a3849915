#pragma once

#include "sarn/families/BrimelControlLaw.h"

#include <cstdint>

namespace Sarn {

// A platform law whose signed 32-bit raw value holds an unsigned 32-bit number (a counter, an
// address, a register, a duration, a clock): law range 0 to 4294967295 (-1 as a signed value), no
// unit, no out values.
//
// The range check compares the numbers unsigned; units are the unsigned number (0 to 4294967295),
// and fromUnits truncates toward zero and saturates at 0 and 4294967295 (a NaN gives 0); positions
// are linear in that number over the caller's range clamped into the law's. The text is the
// unsigned number in decimal whatever the format, and reading takes an unsigned decimal number (0
// when there is none). Steps are BrimelControlLaw's: a range of 0 to 4294967295 spans -1 as a
// wrapping difference and therefore steps by raw units, which saturate at 0 and 4294967295 (a step
// down from 0 stays at 0).
class BrimelUnsignedControlLaw : public BrimelControlLaw
{
public:
    BrimelUnsignedControlLaw();

    using BrimelControlLaw::toString;
    using BrimelControlLaw::toUnits;
    bool rangeCheckValue(const int& min, const int& max, bool useMinOut, bool useMaxOut,
                         int& value) const override;
    OstString toString(const int& value, const int& min, const int& max, bool useMinOut, bool useMaxOut,
                       const ControlLawStringFormat& format) const override;
    double toUnits(const int& value) const override;
    double toNormalized(const int& value, const int& min, const int& max) const override;
    int fromString(const OstString& text) const override;
    int fromUnits(double units) const override;
    int fromNormalized(double position, const int& min, const int& max, const int& current) const override;

    // The unsigned number a raw value holds, and the raw value that holds a number.
    static std::uint32_t asUnsigned(int raw) { return static_cast<std::uint32_t>(raw); }
    static int asRaw(std::uint32_t number) { return static_cast<int>(number); }

protected:
    int moveByRawUnits(int value, int steps) const override;
};

} // namespace Sarn
