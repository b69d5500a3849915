#pragma once

namespace Sarn {

class OstStream;

// A processing object inside a device: its virtual device's id and its object id in that VD.
// The packed form (a ULong) holds vdId in its top 8 bits and the low 24 bits of objectId.
struct LocalObjectAddress
{
    unsigned char vdId = 0;
    unsigned int objectId = 0;

    LocalObjectAddress() = default;
    LocalObjectAddress(unsigned char vd, unsigned int object)
        : vdId(vd)
        , objectId(object)
    {}
    explicit LocalObjectAddress(unsigned int packed)
        : vdId(static_cast<unsigned char>(packed >> 24))
        , objectId(packed & 0xFFFFFFu)
    {}

    unsigned int getPacked() const
    {
        return (static_cast<unsigned int>(vdId) << 24) | (objectId & 0xFFFFFFu);
    }

    // Stream form: UByte vdId, ULong objectId.
    void serialize(OstStream& stream) const;
    void deserialize(OstStream& stream);
};

inline bool operator==(const LocalObjectAddress& a, const LocalObjectAddress& b)
{
    return a.vdId == b.vdId && a.objectId == b.objectId;
}

inline bool operator!=(const LocalObjectAddress& a, const LocalObjectAddress& b)
{
    return !(a == b);
}

inline bool operator<(const LocalObjectAddress& a, const LocalObjectAddress& b)
{
    return a.vdId != b.vdId ? a.vdId < b.vdId : a.objectId < b.objectId;
}

OstStream& operator<<(OstStream& stream, const LocalObjectAddress& address);
OstStream& operator>>(OstStream& stream, LocalObjectAddress& address);

} // namespace Sarn
