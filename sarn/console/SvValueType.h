#pragma once

#include "sarn/streams/OstString.h"

#include <optional>

namespace Sarn {

// The view of a state variable that a console path names below the state variable (or below the
// "*" of an object's state-variable list). Subscriptions carry it in their key, so the numbers are
// part of the key's order.
enum class SvValueType : unsigned char
{
    Sv = 0,      // the state variable itself (display text)
    Display = 1, // "$": display text under a format
    Units = 2,   // "f": value in units, as a number
    Percent = 3, // "%": normalised value times 100, then "%"
    Raw = 4,     // "r": raw value text
    All = 5,     // "*": the four forms above at once
    Min = 6,     // the minimum attribute
    Max = 7,     // the maximum attribute
    Enabled = 8, // "true" or "false"
    Step = 9,    // step-wise change (write only)
    Type = 10,   // the name of the data type
    Sensor = 11, // "true" or "false"
    AllSvs = 12, // every state variable of an object, display text
    AllSvsDisplay = 13,
    AllSvsUnits = 14,
    AllSvsPercent = 15,
    AllSvsRaw = 16,
    AllSvsAll = 17,
};

// One row of the view table: the view, the token that selects it and the name of its path element.
struct SvValueTypeToken
{
    SvValueType type;
    const char* token;
    // The view is reached below a single state variable (otherwise below "*" of an object).
    bool belowSv;
};

// The token (and element name) of a view: "" for the state variable itself and for AllSvs.
const char* svValueTypeToken(SvValueType type);

// True for the views that cover every state variable of an object (AllSvs to AllSvsAll).
constexpr bool isAllSvsValueType(SvValueType type)
{
    return type >= SvValueType::AllSvs;
}

// The view a token selects directly below a state variable ("$", "f", "%", "r", "*", "Min", "Max",
// "Enabled", "step", "Type", "Sensor"), or none.
std::optional<SvValueType> svValueTypeBelowSv(const OstString& token);

// The view a token selects below the "*" of an object ("$", "f", "%", "r", "*"), or none.
std::optional<SvValueType> svValueTypeBelowAllSvs(const OstString& token);

} // namespace Sarn
