#include "sarn/core/ValueConversions.h"

#include <cfloat>

namespace Sarn::detail {

float narrowToFloat(double x)
{
    // Beyond the largest float plus half its last step, round-to-nearest gives an infinity; the
    // plain conversion of such a double is undefined in C++, so that case is spelled out.
    constexpr double overflow = static_cast<double>(FLT_MAX) + 0x1p103;
    if (x >= overflow) {
        return std::numeric_limits<float>::infinity();
    }
    if (x <= -overflow) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(x);
}

} // namespace Sarn::detail
