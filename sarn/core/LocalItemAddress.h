#pragma once

#include "sarn/core/LocalObjectAddress.h"
#include "sarn/runtime/OstStream.h"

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

    void serialize(OstStream& stream) const
    {
        const Id id = Address::itemId(static_cast<const Address&>(*this));
        if constexpr (sizeof(Id) == 2) {
            stream.putOstUWord(id);
        } else {
            stream.putOstULong(id);
        }
        LocalObjectAddress::serialize(stream);
    }

    void deserialize(OstStream& stream)
    {
        Id id;
        if constexpr (sizeof(Id) == 2) {
            id = stream.getOstUWord();
        } else {
            id = stream.getOstULong();
        }
        LocalObjectAddress object;
        object.deserialize(stream);
        static_cast<LocalObjectAddress&>(*this) = object;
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

    friend OstStream& operator>>(OstStream& stream, Address& address)
    {
        address.deserialize(stream);
        return stream;
    }
};

} // namespace Sarn
