/*
 * Keeps the type-independent settings of a law and uses them to turn units values into text and
 * numbers with a unit word back into units values. While a law is configured, the setters fill in
 * the mapping, enumeration texts, scale marks and format; the const helpers then only read them.
 * On the way to a text, effectiveFormat picks the format, enumText looks for a fixed choice, and
 * formatUnits writes the number in the scale that chooseScale picks. Nothing here locks, so
 * configuration must end before other threads read the law.
 */
#include "sarn/laws/ControlLawBase.h"

#include "sarn/core/ValueText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Sarn {

ControlLawBase::ControlLawBase(const UnitsFormatter& formatter)
    : m_unitsFormatter(formatter)
{}

ControlLawBase::~ControlLawBase() = default;

void ControlLawBase::addSuggestedScaleMarks(const std::vector<OstValue>& marks)
{
    // A copy first, so appending the law's own list doubles it.
    const std::vector<OstValue> added(marks);
    m_suggestedScaleMarks.insert(m_suggestedScaleMarks.end(), added.begin(), added.end());
}

void ControlLawBase::addEnum(const OstString& text)
{
    m_enums.push_back(text);
    m_enumsSet = true;
}

void ControlLawBase::setEnums(const std::vector<OstString>& texts)
{
    if (&texts != &m_enums) {
        m_enums = texts;
    }
    m_enumsSet = true;
}

void ControlLawBase::setLinearMappingMC(double slope, double offset)
{
    m_slope = slope;
    m_offset = offset;
}

void ControlLawBase::setDisplayPrecision(int precision, bool stripTrailingZeros)
{
    m_format.precision = precision;
    if (stripTrailingZeros) {
        m_format.flags |= StringFormat::STRIP_TRAILING_ZEROS;
    } else {
        m_format.flags &= ~StringFormat::STRIP_TRAILING_ZEROS;
    }
}

double ControlLawBase::getSmallestShownUnits() const
{
    // In exponent form the precision sets no smallest visible number, so the answer is the
    // smallest normal double.
    if ((m_format.flags & StringFormat::EXPONENT) != 0) {
        return std::numeric_limits<double>::min();
    }
    // A negative precision counts as 6 places. With precision 1 the last place is 0.1, taken below
    // as 0.1 micro or 0.1 milli if the formatter offers that scale.
    const int precision = m_format.precision < 0 ? 6 : m_format.precision;
    // Beyond the range of a double a precision shows nothing finer than its smallest number.
    const double lastPlace = std::max(std::pow(10.0, -precision), std::numeric_limits<double>::min());
    if (m_unitsFormatter.supportsType(UnitsType::Micro)) {
        return UnitsFormatter::fromScale(lastPlace, UnitsType::Micro);
    }
    if (m_unitsFormatter.supportsType(UnitsType::Milli)) {
        return UnitsFormatter::fromScale(lastPlace, UnitsType::Milli);
    }
    return lastPlace;
}

double ControlLawBase::rangeCheckNormalized(double position)
{
    if (position < 0.0) {
        return 0.0;
    }
    if (position > 1.0) {
        return 1.0;
    }
    return position;
}

const ControlLawStringFormat& ControlLawBase::effectiveFormat(const ControlLawStringFormat& requested) const
{
    // The result refers to the law's format or to the caller's argument, so a temporary passed in
    // must outlive its use.
    return requested.usesLawFormat() ? m_format : requested;
}

const OstString* ControlLawBase::enumText(double units) const
{
    // The negated comparison also turns away NaN, which must not reach the cast to an index. With
    // two texts, 1.9 gives text 1, -0.4 truncates to zero and gives text 0, and 2.0 passes here
    // but fails the index test below.
    if (!m_enumsSet || !(std::fabs(units) < static_cast<double>(m_enums.size()) + 1.0)) {
        return nullptr;
    }
    const double index = std::trunc(units);
    if (index < 0.0 || index >= static_cast<double>(m_enums.size())) {
        return nullptr;
    }
    return &m_enums[static_cast<std::size_t>(index)];
}

ControlLawBase::UnitsType ControlLawBase::chooseScale(double units, UnitsType requested) const
{
    // A requested scale that the formatter lacks falls through to the choice by size. There,
    // 2000000 without mega becomes 2000 in kilo, and 0.0002 without micro becomes 0.2 in milli.
    if (requested != UnitsType::Auto && m_unitsFormatter.supportsType(requested)) {
        return requested;
    }
    const auto offers = [this](UnitsType type) { return m_unitsFormatter.supportsType(type); };
    const double size = std::fabs(units);
    if (size >= 1000.0) {
        if (size >= 1000000.0 && offers(UnitsType::Mega)) {
            return UnitsType::Mega;
        }
        return offers(UnitsType::Kilo) ? UnitsType::Kilo : UnitsType::Normal;
    }
    if (units == 0.0 || std::isnan(units)) {
        return UnitsType::Normal;
    }
    if (size < 1.0) {
        if (size < 0.001 && offers(UnitsType::Micro)) {
            return UnitsType::Micro;
        }
        return offers(UnitsType::Milli) ? UnitsType::Milli : UnitsType::Normal;
    }
    return UnitsType::Normal;
}

OstString ControlLawBase::formatUnits(double units, const ControlLawStringFormat& format,
                                      bool singlePrecision, const OstString& prefix) const
{
    // The scale is chosen from the full double, and only the scaled number is narrowed: 12500 with
    // kilo on offer is written as 12.5 and then the kilo name.
    const UnitsType scale = chooseScale(units, format.scale);
    const double shown = UnitsFormatter::toScale(units, scale);
    OstString text(prefix);
    if (singlePrecision) {
        toString(detail::narrowToFloat(shown), text, format);
    } else {
        toString(shown, text, format);
    }
    if (format.showsUnits()) {
        text += m_unitsFormatter.format(scale, false);
    }
    return text;
}

double ControlLawBase::unitsOfNumber(double number, const OstString& word, bool& isScaled) const
{
    const UnitsType scale = m_unitsFormatter.getType(word);
    isScaled = scale != UnitsType::Normal;
    return UnitsFormatter::fromScale(number, scale);
}

} // namespace Sarn
