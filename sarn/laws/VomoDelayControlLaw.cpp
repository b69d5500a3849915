#include "sarn/laws/VomoDelayControlLaw.h"

#include "sarn/laws/LawTextReader.h"
#include "sarn/laws/UnitsFormatters.h"

namespace Sarn {

VomoDelayControlLaw::VomoDelayControlLaw()
    : VomoMcControlLaw<float>(unitsSeconds(), 0.0f, 100000.0f)
{
    setLinearMappingMC(SECONDS_PER_TICK, 0.0);
}

OstString VomoDelayControlLaw::toString(const float& value, const float& min, const float& max,
                                        bool useMinOut, bool useMaxOut, const ControlLawStringFormat&) const
{
    // Each part at precision 2, in the scale the seconds formatter gives the part's unit name
    // ("ft" is none of its names, so the feet show in their base unit; the metres formatter has no
    // milli form, so the metres scale themselves).
    const auto partFormat = [this](const char* unitName) {
        return ControlLawStringFormat(2,
                                      StringFormat::STRIP_TRAILING_ZEROS | ControlLawStringFormat::SHOW_UNITS,
                                      getUnitsFormatter().getType(unitName));
    };
    return ControlLaw<float>::toString(value, min, max, useMinOut, useMaxOut, partFormat("ms")) + "/" +
           m_feet.toString(value, min, max, useMinOut, useMaxOut, partFormat("ft")) + "/" +
           m_metres.toString(value, min, max, useMinOut, useMaxOut, partFormat("m"));
}

float VomoDelayControlLaw::fromString(const OstString& text) const
{
    double number = 0.0;
    OstString word;
    LawTextReader reader(text);
    reader.readNumber(number);
    reader.readWord(word);
    if (m_feet.getUnitsFormatter().isUnits(word)) {
        return m_feet.fromString(text);
    }
    if (m_metres.getUnitsFormatter().isUnits(word)) {
        return m_metres.fromString(text);
    }
    return ControlLaw<float>::fromString(text.substr(0, text.find('/')));
}

} // namespace Sarn
