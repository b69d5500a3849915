#include "sarn/core/ObjectSecurityUserInstance.h"

#include "sarn/streams/OstStream.h"

namespace Sarn {

OstStream& operator<<(OstStream& stream, const ObjectSecurityUserInstance& instance)
{
    stream.writeOstULong(instance.objectPermissions);
    writeCollection(stream, instance.svPermissions, [](OstStream& s, const auto& entry) {
        s << entry.first;
        s.writeOstULong(entry.second);
    });
    return stream;
}

OstStream& operator>>(OstStream& stream, ObjectSecurityUserInstance& instance)
{
    ObjectSecurityUserInstance read;
    read.objectPermissions = stream.readOstULong();
    const unsigned count = stream.readOstULong();
    // An entry takes at least 9 bytes: the key's ULong id and UByte flag, and the ULong bits.
    stream.checkAvailable(count, 9);
    for (unsigned i = 0; i < count; ++i) {
        OstValueKey key;
        stream >> key;
        read.svPermissions[key] = stream.readOstULong();
    }
    instance = std::move(read);
    return stream;
}

} // namespace Sarn
