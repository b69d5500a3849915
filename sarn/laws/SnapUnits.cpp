/*
 * Snaps a raw value to a multiple of m_step measured in units, converting through the law and
 * back.
 */
#include "sarn/laws/SnapUnits.h"

namespace Sarn {

template <typename T>
bool SnapUnits<T>::validate(const ControlLaw<T>& law, const T&, const T&, bool, bool, T& value) const
{
    const T snapped = law.fromUnits(Sarn::round(law.toUnits(value) / m_step) * m_step);
    const bool changed = detail::valueChanged(value, snapped);
    value = snapped;
    return changed;
}

template class SnapUnits<float>;

} // namespace Sarn
