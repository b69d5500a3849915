#include "sarn/console/SvValueType.h"

#include "sarn/core/SVBase.h"

#include <array>
#include <cstring>

namespace Sarn {

namespace {

// Indexed by the view's number.
constexpr std::array<SvValueTypeToken, 18> kViews = {{
    {SvValueType::Sv, "", true},
    {SvValueType::Display, "$", true},
    {SvValueType::Units, "f", true},
    {SvValueType::Percent, "%", true},
    {SvValueType::Raw, "r", true},
    {SvValueType::All, "*", true},
    {SvValueType::Min, SVBase::ATTRIBUTE_NAME_MIN, true},
    {SvValueType::Max, SVBase::ATTRIBUTE_NAME_MAX, true},
    {SvValueType::Enabled, "Enabled", true},
    {SvValueType::Step, "step", true},
    {SvValueType::Type, "Type", true},
    {SvValueType::Sensor, "Sensor", true},
    {SvValueType::AllSvs, "", false},
    {SvValueType::AllSvsDisplay, "$", false},
    {SvValueType::AllSvsUnits, "f", false},
    {SvValueType::AllSvsPercent, "%", false},
    {SvValueType::AllSvsRaw, "r", false},
    {SvValueType::AllSvsAll, "*", false},
}};

std::optional<SvValueType> find(const OstString& token, bool belowSv)
{
    if (token.empty()) {
        return std::nullopt;
    }
    for (const SvValueTypeToken& view : kViews) {
        if (view.belowSv == belowSv && token == view.token) {
            return view.type;
        }
    }
    return std::nullopt;
}

} // namespace

const char* svValueTypeToken(SvValueType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < kViews.size() ? kViews[index].token : "";
}

std::optional<SvValueType> svValueTypeBelowSv(const OstString& token)
{
    return find(token, true);
}

std::optional<SvValueType> svValueTypeBelowAllSvs(const OstString& token)
{
    return find(token, false);
}

} // namespace Sarn
