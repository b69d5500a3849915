/*
 * Converts bytes to their signed reading before comparing or calculating, and returns bytes again.
 */
#include "sarn/families/TesraSignedByteControlLaw.h"

namespace Sarn {

TesraSignedByteControlLaw::TesraSignedByteControlLaw(const UnitsFormatter& formatter, unsigned char min,
                                                     unsigned char max)
    : ControlLaw<unsigned char>(formatter, min, max)
{
    // The base constructor stored the unsigned readings. For 176 to 0 the lower limit would stay
    // at 176, and fromUnits would turn -20 into the minimum.
    m_unitsMin = asSigned(min);
    m_unitsMax = asSigned(max);
}

bool TesraSignedByteControlLaw::rangeCheckValue(const unsigned char& min, const unsigned char& max, bool,
                                                bool, unsigned char& value) const
{
    const signed char number = asSigned(value);
    unsigned char result = value;
    if (number <= asSigned(min)) {
        result = min;
    }
    // Tests the original number, not the result so far, so the maximum wins when the bounds meet
    // or cross.
    if (number >= asSigned(max)) {
        result = max;
    }
    const bool changed = result != value;
    value = result;
    return changed;
}

double TesraSignedByteControlLaw::toUnits(const unsigned char& value) const
{
    return asSigned(value) * m_slope + m_offset;
}

unsigned char TesraSignedByteControlLaw::fromUnits(double units) const
{
    if (units < m_unitsMin) {
        return m_min;
    }
    if (units > m_unitsMax) {
        return m_max;
    }
    // With the identity mapping -14.6 rounds to -15, which is the byte 241.
    return asByte(detail::unitsToRaw<signed char>((units - m_offset) / m_slope));
}

} // namespace Sarn
