#pragma once

#include "sarn/laws/ControlLaw.h"

namespace Sarn {

// A validator that snaps the units value to multiples of step (a delay to whole samples).
template <typename T>
class SnapUnits : public ControlLaw<T>::Validator
{
public:
    explicit SnapUnits(double step)
        : m_step(step)
    {}

    bool validate(const ControlLaw<T>& law, const T& min, const T& max, bool useMinOut, bool useMaxOut,
                  T& value) const override;

private:
    double m_step;
};

extern template class SnapUnits<float>;

} // namespace Sarn
