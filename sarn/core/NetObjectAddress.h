#pragma once

#include "sarn/core/GlobalAddress.h"
#include "sarn/core/LocalObjectAddress.h"

namespace Sarn {

// A processing object of a node on the network (protocol 0), or an object's own network address.
// Its session's user id starts at 0.
class NetObjectAddress : public GlobalAddress
{
public:
    unsigned short nodeAddress = 0;
    unsigned char vdId = 0;
    unsigned int objectId = 0;

    NetObjectAddress() = default;
    NetObjectAddress(unsigned short node, unsigned char vd, unsigned int object)
        : nodeAddress(node)
        , vdId(vd)
        , objectId(object)
    {}
    // Splits a packed object address (VD id in the top 8 bits, object id in the low 24).
    NetObjectAddress(unsigned short node, unsigned int packed);

    unsigned getProtocol() const override { return NET_OBJECT_PROTOCOL; }
    std::unique_ptr<GlobalAddress> clone() const override
    {
        return std::make_unique<NetObjectAddress>(*this);
    }
    // The same node, VD and object, and another network address (sessions are not compared).
    bool equals(const GlobalAddress& other) const override;

    LocalObjectAddress getLocalObjectAddress() const { return LocalObjectAddress(vdId, objectId); }

    // Stream form: session user id UWord (read only from version 8 on), nodeAddress UWord,
    // vdId UByte, objectId ULong.
    void serialize(OstStream& stream) const;
    void deserialize(OstStream& stream);
};

// Node, VD and object equal; the sessions are not compared.
inline bool operator==(const NetObjectAddress& a, const NetObjectAddress& b)
{
    return a.nodeAddress == b.nodeAddress && a.vdId == b.vdId && a.objectId == b.objectId;
}

inline bool operator!=(const NetObjectAddress& a, const NetObjectAddress& b)
{
    return !(a == b);
}

OstStream& operator<<(OstStream& stream, const NetObjectAddress& address);
OstStream& operator>>(OstStream& stream, NetObjectAddress& address);

} // namespace Sarn
