#pragma once

#include "sarn/core/LocalObjectAddress.h"
#include "sarn/streams/OstRecordReader.h"
#include "sarn/streams/OstRecordWriter.h"
#include "sarn/streams/OstStream.h"

namespace Sarn {

// The common part of the addresses of an item (state variable, attribute, device abstraction)
// inside a device: the owning object's address plus the item's id within that object. Address is
// the derived address type, which holds the id under its own name and exposes it through
// Address::itemId.
//
// Order: VD id, object id, then the item id, all unsigned. Stream form: the item id first (a UWord
// or a ULong, by its width), then the object address.
template <typename Address, typename Id>
struct LocalItemAddress : LocalObjectAddress
{
    LocalItemAddress() = default;
    explicit LocalItemAddress(const LocalObjectAddress& object)
        : LocalObjectAddress(object)
    {}

    const LocalObjectAddress& getObjectAddress() const { return *this; }

    // The item id, then the object address (UByte vdId, ULong objectId), as one record.
    void serialize(OstStream& stream) const
    {
        stream.putOstFields(Address::itemId(static_cast<const Address&>(*this)), vdId, objectId);
    }
    void serialize(OstRecordWriter& record) const
    {
        record.putFields(Address::itemId(static_cast<const Address&>(*this)), vdId, objectId);
    }

    void deserialize(OstStream& stream)
    {
        Id id = 0;
        unsigned char vd = 0;
        unsigned int object = 0;
        stream.getOstFields(id, vd, object);
        static_cast<LocalObjectAddress&>(*this) = LocalObjectAddress(vd, object);
        Address::itemId(static_cast<Address&>(*this)) = id;
    }

    void deserialize(OstRecordReader& record)
    {
        Id id = 0;
        unsigned char vd = 0;
        unsigned int object = 0;
        record.getFields(id, vd, object);
        static_cast<LocalObjectAddress&>(*this) = LocalObjectAddress(vd, object);
        Address::itemId(static_cast<Address&>(*this)) = id;
    }

    friend bool operator==(const Address& a, const Address& b)
    {
        return a.getObjectAddress() == b.getObjectAddress() && Address::itemId(a) == Address::itemId(b);
    }

    friend bool operator!=(const Address& a, const Address& b) { return !(a == b); }

    friend bool operator<(const Address& a, const Address& b)
    {
        if (a.getObjectAddress() != b.getObjectAddress()) {
            return a.getObjectAddress() < b.getObjectAddress();
        }
        return Address::itemId(a) < Address::itemId(b);
    }

    friend OstStream& operator<<(OstStream& stream, const Address& address)
    {
        address.serialize(stream);
        return stream;
    }

    friend OstRecordWriter& operator<<(OstRecordWriter& record, const Address& address)
    {
        address.serialize(record);
        return record;
    }

    friend OstStream& operator>>(OstStream& stream, Address& address)
    {
        address.deserialize(stream);
        return stream;
    }

    friend OstRecordReader& operator>>(OstRecordReader& record, Address& address)
    {
        address.deserialize(record);
        return record;
    }
};

} // namespace Sarn
