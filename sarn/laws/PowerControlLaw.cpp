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
double PowerControlLaw<T>::toNormalized(const T& value, const T& min, const T& max) const
{
    double position = 0.0;
    if (this->positionOfOutValue(value, position)) {
        return position;
    }
    double unitsLo = 0.0;
    double unitsHi = 0.0;
    this->boundUnits(min, max, unitsLo, unitsHi);
    double ratio = linearPosition(this->toUnits(value), unitsLo, unitsHi);
    // Below the lower bound the ratio is negative, and an even power would fold it back up.
    if (ratio < 0.0) {
        ratio = 0.0;
    }
    return std::pow(ratio, m_power);
}

template <typename T>
T PowerControlLaw<T>::fromNormalized(double position, const T& min, const T& max, const T&) const
{
    position = ControlLawBase::rangeCheckNormalized(position);
    T value{};
    if (this->outValueAtPosition(position, value)) {
        return value;
    }
    double unitsLo = 0.0;
    double unitsHi = 0.0;
    this->boundUnits(min, max, unitsLo, unitsHi);
    return this->fromUnits(linearUnits(std::pow(position, 1.0 / m_power), unitsLo, unitsHi));
}

template class PowerControlLaw<float>;

} // namespace Sarn
