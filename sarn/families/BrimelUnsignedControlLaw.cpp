#include "sarn/families/BrimelUnsignedControlLaw.h"

#include "sarn/core/ValueText.h"
#include "sarn/laws/UnitsFormatters.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Sarn {

BrimelUnsignedControlLaw::BrimelUnsignedControlLaw()
    : BrimelControlLaw(unitsNone(), 0, asRaw(std::numeric_limits<std::uint32_t>::max()))
{
    // The units limits as unsigned numbers.
    m_unitsMin = 0.0;
    m_unitsMax = std::numeric_limits<std::uint32_t>::max();
}

bool BrimelUnsignedControlLaw::rangeCheckValue(const int& min, const int& max, bool useMinOut, bool useMaxOut,
                                               int& value) const
{
    int result = value;
    if (asUnsigned(value) <= asUnsigned(min)) {
        result = useMinOut && hasMinOut() ? m_minOut.value : min;
    }
    if (asUnsigned(value) >= asUnsigned(max)) {
        result = useMaxOut && hasMaxOut() ? m_maxOut.value : max;
    }
    const bool changed = result != value;
    value = result;
    return changed;
}

OstString BrimelUnsignedControlLaw::toString(const int& value, const int&, const int&, bool, bool,
                                             const ControlLawStringFormat&) const
{
    return Sarn::toString(asUnsigned(value));
}

double BrimelUnsignedControlLaw::toUnits(const int& value) const
{
    return asUnsigned(value);
}

double BrimelUnsignedControlLaw::toNormalized(const int& value, const int& min, const int& max) const
{
    return ControlLaw<int>::toNormalized(value, min, max);
}

int BrimelUnsignedControlLaw::fromString(const OstString& text) const
{
    unsigned int number = 0;
    Sarn::fromString(number, text);
    return asRaw(number);
}

int BrimelUnsignedControlLaw::fromUnits(double units) const
{
    return asRaw(detail::unitsToRaw<std::uint32_t>(std::trunc(units)));
}

int BrimelUnsignedControlLaw::moveByRawUnits(int value, int steps) const
{
    const long long moved = static_cast<long long>(asUnsigned(value)) + steps;
    return asRaw(static_cast<std::uint32_t>(
        std::clamp<long long>(moved, 0, std::numeric_limits<std::uint32_t>::max())));
}

int BrimelUnsignedControlLaw::fromNormalized(double position, const int& min, const int& max,
                                             const int& current) const
{
    return ControlLaw<int>::fromNormalized(position, min, max, current);
}

} // namespace Sarn
