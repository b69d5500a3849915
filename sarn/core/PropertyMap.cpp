#include "sarn/core/PropertyMap.h"

#include "sarn/streams/OstStream.h"

namespace Sarn {

OstStream& operator<<(OstStream& stream, const PropertyMap& properties)
{
    writeCollection(stream, properties, [](OstStream& s, const PropertyMap::value_type& entry) {
        s.writeOstString(entry.first);
        s << entry.second;
    });
    return stream;
}

OstStream& operator>>(OstStream& stream, PropertyMap& properties)
{
    const unsigned count = stream.readOstULong();
    // A property takes at least its value's type-code byte (an empty name may take none).
    stream.checkAvailable(count, 1);
    PropertyMap read;
    for (unsigned i = 0; i < count; ++i) {
        OstString name;
        stream.readOstString(name);
        OstValue value;
        stream >> value;
        read.insert_or_assign(std::move(name), std::move(value));
    }
    properties.swap(read);
    return stream;
}

} // namespace Sarn
