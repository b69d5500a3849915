#pragma once

#include "sarn/core/LocalObjectAddress.h"
#include "sarn/streams/DAParameterIndex.h"

namespace Sarn {

// One end of an internal connection: a port of an object (kind 0 input, 1 output) or an element
// of a device-abstraction parameter (kind 2, as the layouts make them).
//
// Order: kind, port types, port index, object, device-abstraction id, parameter id, index x,
// index y; the first difference decides.
class WireEnd
{
public:
    static constexpr int INPUT = 0;
    static constexpr int OUTPUT = 1;
    static constexpr int DEVICE_ABSTRACTION = 2;

    WireEnd() = default;
    WireEnd(int kind, const LocalObjectAddress& object, unsigned daId, unsigned parameterId,
            const DAParameterIndex& index, unsigned portIndex, unsigned portTypes)
        : kind(kind)
        , object(object)
        , daId(daId)
        , parameterId(parameterId)
        , index(index)
        , portIndex(portIndex)
        , portTypes(portTypes)
    {}
    virtual ~WireEnd() = default;
    WireEnd(const WireEnd&) = default;
    WireEnd& operator=(const WireEnd&) = default;

    virtual int getKind() const { return kind; }

    int kind = DEVICE_ABSTRACTION;
    LocalObjectAddress object;
    unsigned daId = 0;
    unsigned parameterId = 0;
    DAParameterIndex index;
    unsigned portIndex = 0;
    unsigned portTypes = 0;
};

bool operator<(const WireEnd& a, const WireEnd& b);
bool operator==(const WireEnd& a, const WireEnd& b);

} // namespace Sarn
