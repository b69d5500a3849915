#include "sarn/families/BrimelRatioControlLaw.h"

#include "sarn/laws/UnitsFormatters.h"

namespace Sarn {

BrimelRatioControlLaw::BrimelRatioControlLaw()
    : BrimelScalarControlLaw(unitsRatio(), FULL_MIN, RATIO_MAX, OutValue<int>(),
                             OutValue<int>("inf", RATIO_MAX + 1))
{}

bool BrimelRatioControlLaw::rangeCheckValue(const int& min, const int& max, bool useMinOut, bool useMaxOut,
                                            int& value) const
{
    int result = value;
    if (value <= min) {
        result = useMinOut && hasMinOut() ? m_minOut.value : min;
    }
    if (value > max) {
        result = useMaxOut && hasMaxOut() ? m_maxOut.value : max;
    }
    const bool changed = result != value;
    value = result;
    return changed;
}

} // namespace Sarn
