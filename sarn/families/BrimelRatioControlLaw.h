#pragma once

#include "sarn/families/BrimelScalarControlLaw.h"

namespace Sarn {

// A compressor ratio in the fixed-point coding with the ":1" unit (raw 40000 reads "4:1"), raw
// -2147483647 to 200000, and the maximum out value "inf" at 200001, one above the maximum.
// The range check treats the minimum side as every law does; on the maximum side only a value
// strictly above the maximum is replaced (by the maximum, or by the out value when it is in use),
// so the maximum itself stays a ratio of 20:1.
class BrimelRatioControlLaw : public BrimelScalarControlLaw
{
public:
    static constexpr int RATIO_MAX = 200000;

    BrimelRatioControlLaw();

    bool rangeCheckValue(const int& min, const int& max, bool useMinOut, bool useMaxOut,
                         int& value) const override;
};

} // namespace Sarn
