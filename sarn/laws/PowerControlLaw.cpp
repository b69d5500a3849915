#include "sarn/laws/PowerControlLaw.h"

#include "sarn/laws/LinearPosition.h"

#include <cmath>

namespace Sarn {

template <typename T>
PowerControlLaw<T>::PowerControlLaw(const UnitsFormatter& formatter, T min, T max, OutValue<T> minOut,
                                    OutValue<T> maxOut, double power)
    : ControlLaw<T>(formatter, std::move(min), std::move(max), std::move(minOut), std::move(maxOut))
    , m_power(power)
{}

template <typename T>
double PowerControlLaw<T>::scaleToPosition(double units, double lo, double hi) const
{
    double ratio = linearPosition(units, lo, hi);
    // Below the lower bound the ratio is negative, and an even power would fold it back up.
    if (ratio < 0.0) {
        ratio = 0.0;
    }
    return std::pow(ratio, m_power);
}

template <typename T>
double PowerControlLaw<T>::positionToScale(double position, double lo, double hi) const
{
    return linearUnits(std::pow(position, 1.0 / m_power), lo, hi);
}

template class PowerControlLaw<float>;

} // namespace Sarn
