#pragma once

namespace Sarn {

// A percentage (data type Percent, 126).
struct OstPercent
{
    double value = 0.0;
};

inline bool operator==(const OstPercent& a, const OstPercent& b)
{
    return a.value == b.value;
}
inline bool operator<(const OstPercent& a, const OstPercent& b)
{
    return a.value < b.value;
}

} // namespace Sarn
