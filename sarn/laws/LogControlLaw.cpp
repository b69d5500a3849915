/*
 * Supplies the law's two scale conversions from the shared logarithmic functions; both pass the
 * same floor, so the two directions follow one curve even with a bound of 0 or below.
 */
#include "sarn/laws/LogControlLaw.h"

#include "sarn/laws/LogarithmicPosition.h"

namespace Sarn {

template <typename T>
double LogControlLaw<T>::scaleToPosition(double units, double lo, double hi) const
{
    return logarithmicPosition(units, lo, hi, this->getSmallestShownUnits());
}

template <typename T>
double LogControlLaw<T>::positionToScale(double position, double lo, double hi) const
{
    return logarithmicUnits(position, lo, hi, this->getSmallestShownUnits());
}

template class LogControlLaw<float>;

} // namespace Sarn
