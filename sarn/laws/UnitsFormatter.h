#pragma once

#include "sarn/streams/OstString.h"

#include <array>
#include <map>

namespace Sarn {

// The names of one unit of measure and of its scaled forms: which names a text with units may
// carry ("kHz" means thousands of hertz), the name shown for each scale, and which scales the unit
// has at all. Every control law keeps its own copy of one formatter.
//
// A formatter is built from comma lists of names, one list per scale. Names are kept exactly as
// written (a leading blank belongs to the name) and compared byte by byte, case-sensitive; empty
// names are skipped. The first name of the first list given for a scale is the name shown for it,
// and makes the scale supported. A name given again takes the scale of the list processed last.
class UnitsFormatter
{
public:
    // The scale of a units value. Auto appears only in display formats: the law then picks the
    // scale from the size of the value.
    enum class UnitsType
    {
        Mega = 0,   // units value / 1000000
        Kilo = 1,   // units value / 1000
        Normal = 2, // the base unit
        Milli = 3,  // units value * 1000
        Micro = 4,  // units value * 1000000
        Auto = 5,
    };

    // No names; no scale supported.
    UnitsFormatter() = default;
    // One list of names of the base unit.
    explicit UnitsFormatter(const OstString& baseNames);
    // The lists of the base unit and of its kilo, mega, milli and micro forms, processed in this
    // order. An empty list leaves its scale unsupported.
    UnitsFormatter(const OstString& baseNames, const OstString& kiloNames, const OstString& megaNames,
                   const OstString& milliNames, const OstString& microNames);
    UnitsFormatter(const UnitsFormatter&) = default;
    UnitsFormatter& operator=(const UnitsFormatter&) = default;
    virtual ~UnitsFormatter() = default;

    // Adds every name of the comma list under the scale (see the class comment).
    void tokeniseUnits(const OstString& names, UnitsType type);

    // Whether the scale has a name; false for Auto and for values outside the six scales.
    virtual bool supportsType(UnitsType type) const;
    // The name shown for the scale; empty when the scale is not supported. The flag has no effect.
    virtual OstString format(UnitsType type, bool unused = false) const;
    // The scale of a name; Normal for a text that is not one of the names (also the empty text).
    virtual UnitsType getType(const OstString& name) const;
    // Whether the text is exactly one of the names.
    virtual bool isUnits(const OstString& name) const;

    // The number shown for a units value in the scale (Auto and Normal leave it as it is), and the
    // units value of a number read with a name of the scale.
    static double toScale(double units, UnitsType type);
    static double fromScale(double number, UnitsType type);

private:
    struct ScaleEntry
    {
        OstString name;
        bool supported = false;
    };
    static constexpr std::size_t SCALE_COUNT = 6;

    std::map<OstString, UnitsType> m_names;
    std::array<ScaleEntry, SCALE_COUNT> m_scales;
};

} // namespace Sarn
