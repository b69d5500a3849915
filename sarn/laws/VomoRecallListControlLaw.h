#pragma once

#include "sarn/laws/VomoMcControlLaw.h"

namespace Sarn {

// How many presets a recall list covers (0 to 100): raw n shows "1 to " n + 1, and 25 shows
// "All Presets". It reads those texts back: "All Presets" gives 25, otherwise the number after
// the first five characters, less one ("1 to 7" gives 6).
class VomoRecallListControlLaw : public VomoMcControlLaw<float>
{
public:
    VomoRecallListControlLaw();

    using VomoMcControlLaw<float>::toString;

    OstString toString(const float& value, const float& min, const float& max, bool useMinOut, bool useMaxOut,
                       const ControlLawStringFormat& format) const override;
    // A text of five characters or fewer, other than "All Presets", reads as no number: -1.
    float fromString(const OstString& text) const override;
};

} // namespace Sarn
