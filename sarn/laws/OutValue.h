#pragma once

#include "sarn/streams/OstString.h"

#include <utility>

namespace Sarn {

// One end of a control law's travel that stands for something beyond the scale, shown by its
// own text instead of a number: the bottom of a gain fader at "-inf", a filter switched "Out".
// enabled says whether the law has such a value at this end.
class OutValueBase
{
public:
    OutValueBase() = default;
    OutValueBase(const OutValueBase&) = default;
    OutValueBase& operator=(const OutValueBase&) = default;
    virtual ~OutValueBase() = default;

    bool enabled = false;
    OstString text;

protected:
    explicit OutValueBase(OstString outText)
        : enabled(true)
        , text(std::move(outText))
    {}
};

// The out value of a law over T: the raw value at which the text applies.
template <typename T>
class OutValue : public OutValueBase
{
public:
    // No out value at this end: not enabled, empty text, the type's zero.
    OutValue() = default;
    // An out value: enabled, shown as text at the raw value.
    OutValue(OstString outText, T rawValue)
        : OutValueBase(std::move(outText))
        , value(std::move(rawValue))
    {}

    T value{};
};

} // namespace Sarn
