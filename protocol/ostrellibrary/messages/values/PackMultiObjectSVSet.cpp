#include "ostrellibrary/messages/values/PackMultiObjectSVSet.h"

#include "ostrellibrary/values/TypedValueAppender.h"

namespace ostrellibrary {

template <class Value>
bool PackMultiObjectSVSet::add(unsigned int object, unsigned short svId, DataType type, const Value& value)
{
    if (!_pending.empty() && object != _currentObject) {
        closePending();
    }
    if (ostrellibrary::addSVInfo(_pending, svId, type, value)) {
        _currentObject = object;
        ++_svCount;
    }
    return _svCount >= MAX_SVS_IN_PAYLOAD;
}

bool PackMultiObjectSVSet::addSVInfo(unsigned int object, const unsigned short& svId, DataType type,
                                     int value)
{
    return add(object, svId, type, value);
}

bool PackMultiObjectSVSet::addSVInfo(unsigned int object, const unsigned short& svId, DataType type,
                                     long long value)
{
    return add(object, svId, type, value);
}

bool PackMultiObjectSVSet::addSVInfo(unsigned int object, const unsigned short& svId, DataType type,
                                     double value)
{
    return add(object, svId, type, value);
}

bool PackMultiObjectSVSet::addSVInfo(unsigned int object, const unsigned short& svId, DataType type,
                                     const STRING& value)
{
    return add(object, svId, type, value);
}

bool PackMultiObjectSVSet::addSVInfo(unsigned int object, const unsigned short& svId, DataType type,
                                     const BLOCK& value)
{
    return add(object, svId, type, value);
}

void PackMultiObjectSVSet::closePending()
{
    _collection.addItem(ObjectSVCollection::Item(_currentObject, std::move(_pending)));
    _pending.clear();
}

void PackMultiObjectSVSet::finalisePayload()
{
    if (!_pending.empty() && _currentObject != OBJECT_UNDEFINED) {
        closePending();
        _currentObject = OBJECT_UNDEFINED;
    }
}

void PackMultiObjectSVSet::clearPayload()
{
    _collection.clear();
    _svCount = 0;
}

ObjectSVCollection PackMultiObjectSVSet::finaliseAndClearPayload()
{
    finalisePayload();
    ObjectSVCollection payload = std::move(_collection);
    clearPayload();
    return payload;
}

} // namespace ostrellibrary
