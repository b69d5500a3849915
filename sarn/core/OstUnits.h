#pragma once

namespace Sarn {

// A display value in the unit of its control law (data type Units, 125).
struct OstUnits
{
    double value = 0.0;
};

inline bool operator==(const OstUnits& a, const OstUnits& b)
{
    return a.value == b.value;
}
inline bool operator<(const OstUnits& a, const OstUnits& b)
{
    return a.value < b.value;
}

} // namespace Sarn
