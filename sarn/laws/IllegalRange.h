#pragma once

#include "sarn/laws/ControlLaw.h"

namespace Sarn {

// A validator that keeps raw values out of the open range (low, high): a value strictly inside
// moves to low, to high, or to the nearer end (the middle goes to high), by mode. The ends
// themselves are legal.
template <typename T>
class IllegalRange : public ControlLaw<T>::Validator
{
public:
    enum Mode
    {
        ToLow = 0,
        ToHigh = 1,
        ToNearer = 2,
    };

    // Any other mode leaves every value as it is.
    IllegalRange(T low, T high, int mode)
        : m_low(low)
        , m_high(high)
        , m_mode(mode)
    {}

    bool validate(const ControlLaw<T>& law, const T& min, const T& max, bool useMinOut, bool useMaxOut,
                  T& value) const override;

private:
    T m_low;
    T m_high;
    int m_mode;
};

extern template class IllegalRange<float>;

} // namespace Sarn
