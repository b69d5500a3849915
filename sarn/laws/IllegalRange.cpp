/*
 * Moves a value strictly between two limits to one of them, as the mode selects, and returns
 * whether it changed.
 */
#include "sarn/laws/IllegalRange.h"

namespace Sarn {

template <typename T>
bool IllegalRange<T>::validate(const ControlLaw<T>&, const T&, const T&, bool, bool, T& value) const
{
    if (!(value > m_low && value < m_high)) {
        return false;
    }
    T moved = value;
    switch (m_mode) {
    case ToLow:
        moved = m_low;
        break;
    case ToHigh:
        moved = m_high;
        break;
    case ToNearer:
        // Between 0 and 10, 4 goes to 0 because 6 > 4; 5 ties and goes to 10.
        moved = m_high - value > value - m_low ? m_low : m_high;
        break;
    default:
        break;
    }
    const bool changed = detail::valueChanged(value, moved);
    value = moved;
    return changed;
}

template class IllegalRange<float>;

} // namespace Sarn
