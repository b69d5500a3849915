/*
 * Turns comma lists of unit names into two tables, one from name to scale and one from scale to
 * the name shown, and converts numbers between the base unit and a scale. The constructors fill
 * both tables through tokeniseUnits, and the lookups only read them. toScale and fromScale use
 * neither table, so they convert even for a scale the formatter does not support.
 */
#include "sarn/laws/UnitsFormatter.h"

namespace Sarn {

UnitsFormatter::UnitsFormatter(const OstString& baseNames)
{
    tokeniseUnits(baseNames, UnitsType::Normal);
}

UnitsFormatter::UnitsFormatter(const OstString& baseNames, const OstString& kiloNames,
                               const OstString& megaNames, const OstString& milliNames,
                               const OstString& microNames)
{
    tokeniseUnits(baseNames, UnitsType::Normal);
    tokeniseUnits(kiloNames, UnitsType::Kilo);
    tokeniseUnits(megaNames, UnitsType::Mega);
    tokeniseUnits(milliNames, UnitsType::Milli);
    tokeniseUnits(microNames, UnitsType::Micro);
}

void UnitsFormatter::tokeniseUnits(const OstString& names, UnitsType type)
{
    // The type indexes the array without a range check, so it must be one of the six enumerators.
    ScaleEntry& entry = m_scales[static_cast<std::size_t>(type)];
    std::size_t begin = 0;
    // For "s,S" the passes take "s" (0 to 1) and "S" (2 to 3); begin then becomes 4, past the size
    // of 3, and the loop ends.
    while (begin <= names.size()) {
        std::size_t end = names.find(',', begin);
        if (end == OstString::npos) {
            end = names.size();
        }
        if (end > begin) {
            const OstString name = names.substr(begin, end - begin);
            m_names[name] = type;
            if (!entry.supported) {
                entry.name = name;
                entry.supported = true;
            }
        }
        begin = end + 1;
    }
}

bool UnitsFormatter::supportsType(UnitsType type) const
{
    const auto index = static_cast<std::size_t>(type);
    // The index is unsigned, so a negative enumerator value wraps to a large number and fails the
    // same test.
    return index < SCALE_COUNT && m_scales[index].supported;
}

OstString UnitsFormatter::format(UnitsType type, bool) const
{
    return supportsType(type) ? m_scales[static_cast<std::size_t>(type)].name : OstString();
}

UnitsFormatter::UnitsType UnitsFormatter::getType(const OstString& name) const
{
    const auto found = m_names.find(name);
    // Normal is also the answer for real base names, so only isUnits tells an unknown text from a
    // base name.
    return found == m_names.end() ? UnitsType::Normal : found->second;
}

bool UnitsFormatter::isUnits(const OstString& name) const
{
    return m_names.count(name) != 0;
}

double UnitsFormatter::toScale(double units, UnitsType type)
{
    switch (type) {
    case UnitsType::Mega:
        return units / 1000000.0;
    case UnitsType::Kilo:
        return units / 1000.0;
    case UnitsType::Milli:
        return units * 1000.0;
    case UnitsType::Micro:
        return units * 1000000.0;
    case UnitsType::Normal:
    case UnitsType::Auto:
        break;
    }
    return units;
}

double UnitsFormatter::fromScale(double number, UnitsType type)
{
    switch (type) {
    case UnitsType::Mega:
        return number * 1000000.0;
    case UnitsType::Kilo:
        return number * 1000.0;
    case UnitsType::Milli:
        return number / 1000.0;
    case UnitsType::Micro:
        return number / 1000000.0;
    case UnitsType::Normal:
    case UnitsType::Auto:
        break;
    }
    return number;
}

} // namespace Sarn
