#include "sarn/laws/LogControlLaw.h"

#include "sarn/laws/LogarithmicPosition.h"

namespace Sarn {

template <typename T>
double LogControlLaw<T>::toNormalized(const T& value, const T& min, const T& max) const
{
    double position = 0.0;
    if (this->positionOfOutValue(value, position)) {
        return position;
    }
    double unitsLo = 0.0;
    double unitsHi = 0.0;
    this->boundUnits(min, max, unitsLo, unitsHi);
    return logarithmicPosition(this->toUnits(value), unitsLo, unitsHi, this->getSmallestShownUnits());
}

template <typename T>
T LogControlLaw<T>::fromNormalized(double position, const T& min, const T& max, const T&) const
{
    position = ControlLawBase::rangeCheckNormalized(position);
    T value{};
    if (this->outValueAtPosition(position, value)) {
        return value;
    }
    double unitsLo = 0.0;
    double unitsHi = 0.0;
    this->boundUnits(min, max, unitsLo, unitsHi);
    return this->fromUnits(logarithmicUnits(position, unitsLo, unitsHi, this->getSmallestShownUnits()));
}

template class LogControlLaw<float>;

} // namespace Sarn
