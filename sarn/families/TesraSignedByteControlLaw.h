#pragma once

#include "sarn/laws/ControlLaw.h"

namespace Sarn {

// An amplifier-family law over unsigned bytes that hold a two's-complement number: the units
// value is the byte read as a signed byte (176 is -80, 241 is -15), so a range written as the
// bytes 176 to 0 runs from -80 to 0. The range check, positions, steps and texts all work on that
// signed reading; fromUnits gives the byte of the rounded signed value, within the law's range
// (units below the minimum's give the minimum, above the maximum's the maximum). No out values.
class TesraSignedByteControlLaw : public ControlLaw<unsigned char>
{
public:
    TesraSignedByteControlLaw(const UnitsFormatter& formatter, unsigned char min, unsigned char max);

    using ControlLaw<unsigned char>::toUnits;
    bool rangeCheckValue(const unsigned char& min, const unsigned char& max, bool useMinOut, bool useMaxOut,
                         unsigned char& value) const override;
    double toUnits(const unsigned char& value) const override;
    unsigned char fromUnits(double units) const override;

    // The signed number a byte holds, and the byte that holds a signed number.
    static signed char asSigned(unsigned char raw) { return static_cast<signed char>(raw); }
    static unsigned char asByte(signed char number) { return static_cast<unsigned char>(number); }
};

} // namespace Sarn
