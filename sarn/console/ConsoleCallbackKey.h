#pragma once

#include "sarn/console/SvValueType.h"
#include "sarn/core/LocalObjectAddress.h"

#include <tuple>

namespace Sarn {

// What a console callback observes: an object of a device, and in it one state variable (svId,
// 0 when none), one attribute (attributeId, 0 when none) or every state variable (valueType
// AllSvs and above), seen through one value view. A console keeps at most one subscription and
// one pending asynchronous read per key; keys order by VD id, object id, device id, SV id,
// attribute id and value view, in this order.
struct ConsoleCallbackKey
{
    LocalObjectAddress object;
    unsigned deviceId = 0;
    unsigned short svId = 0;
    unsigned short attributeId = 0;
    SvValueType valueType = SvValueType::Sv;

    ConsoleCallbackKey() = default;
    ConsoleCallbackKey(const LocalObjectAddress& objectAddress, unsigned device, unsigned short sv,
                       unsigned short attribute, SvValueType type)
        : object(objectAddress)
        , deviceId(device)
        , svId(sv)
        , attributeId(attribute)
        , valueType(type)
    {}

    // The fields in their order of comparison.
    std::tuple<unsigned char, unsigned, unsigned, unsigned short, unsigned short, SvValueType> tie() const
    {
        return std::make_tuple(object.vdId, object.objectId, deviceId, svId, attributeId, valueType);
    }
};

inline bool operator<(const ConsoleCallbackKey& a, const ConsoleCallbackKey& b)
{
    return a.tie() < b.tie();
}

inline bool operator==(const ConsoleCallbackKey& a, const ConsoleCallbackKey& b)
{
    return a.tie() == b.tie();
}

inline bool operator!=(const ConsoleCallbackKey& a, const ConsoleCallbackKey& b)
{
    return !(a == b);
}

} // namespace Sarn
