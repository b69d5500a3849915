#include "sarn/core/OstValueKey.h"

#include "sarn/streams/OstStream.h"

namespace Sarn {

bool operator<(const OstValueKey& a, const OstValueKey& b)
{
    if (a.byName != b.byName) {
        return a.byName;
    }
    return a.byName ? a.name < b.name : a.id < b.id;
}

OstStream& operator<<(OstStream& stream, const OstValueKey& key)
{
    stream.writeOstULong(key.id);
    stream.writeOstString(key.name);
    stream.writeOstUByte(key.byName ? 1 : 0);
    return stream;
}

OstStream& operator>>(OstStream& stream, OstValueKey& key)
{
    OstValueKey read;
    read.id = stream.readOstULong();
    stream.readOstString(read.name);
    read.byName = stream.readOstUByte() != 0;
    key = std::move(read);
    return stream;
}

} // namespace Sarn
