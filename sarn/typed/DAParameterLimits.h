#pragma once

#include "sarn/core/OstTypeTraits.h"

namespace Sarn {

// The minimum, maximum and default of a parameter of T, as parameters and their definitions hold
// them. Stream form: the three with T's stream item.
template <typename T>
struct DAParameterLimits
{
    T min{};
    T max{};
    T defaultValue{};

    void write(OstStream& stream) const
    {
        OstTypeTraits<T>::write(stream, min);
        OstTypeTraits<T>::write(stream, max);
        OstTypeTraits<T>::write(stream, defaultValue);
    }
    // Into a fresh object, so that a failed read changes nothing the caller holds.
    static DAParameterLimits read(OstStream& stream)
    {
        DAParameterLimits limits;
        OstTypeTraits<T>::read(stream, limits.min);
        OstTypeTraits<T>::read(stream, limits.max);
        OstTypeTraits<T>::read(stream, limits.defaultValue);
        return limits;
    }
};

} // namespace Sarn
