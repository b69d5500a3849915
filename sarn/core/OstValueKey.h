#pragma once

#include "sarn/streams/OstString.h"

namespace Sarn {

class OstStream;

// The key under which processing-object settings file a value: an item named by id or by name.
// Every name key sorts before every id key; name keys compare by name, id keys by id, so a name
// key ignores its id and an id key ignores its name.
struct OstValueKey
{
    unsigned int id = 0;
    OstString name;
    bool byName = false;

    OstValueKey() = default;
    explicit OstValueKey(unsigned int itemId)
        : id(itemId)
    {}
    explicit OstValueKey(const OstString& itemName)
        : name(itemName)
        , byName(true)
    {}
};

bool operator<(const OstValueKey& a, const OstValueKey& b);
inline bool operator==(const OstValueKey& a, const OstValueKey& b)
{
    return !(a < b) && !(b < a);
}
inline bool operator!=(const OstValueKey& a, const OstValueKey& b)
{
    return !(a == b);
}

// Stream form: ULong id, String name, UByte byName (1 or 0; any non-zero byte reads as true).
OstStream& operator<<(OstStream& stream, const OstValueKey& key);
OstStream& operator>>(OstStream& stream, OstValueKey& key);

} // namespace Sarn
