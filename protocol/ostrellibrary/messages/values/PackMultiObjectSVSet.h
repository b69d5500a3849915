#pragma once

#include "ostrellibrary/codec/BLOCK.h"
#include "ostrellibrary/codec/DataType.h"
#include "ostrellibrary/codec/STRING.h"
#include "ostrellibrary/values/ValueGroupLists.h"

namespace ostrellibrary {

// Packs single SV values, object by object, into the per-object collection a MultiObjectSVSet
// carries. Values for one object gather as pending entries; a value for another object closes
// them into an item. addSVInfo answers true once 100 values have been added since the last clear:
// the collection is full, and the caller takes it with finaliseAndClearPayload and sends it.
class PackMultiObjectSVSet
{
public:
    static constexpr unsigned int OBJECT_UNDEFINED = 0x00FFFFFF;
    static constexpr unsigned short MAX_SVS_IN_PAYLOAD = 100;

    // Adds the SVInfo of one value. A data type code the value type does not accept (see
    // TypedValueAppender) adds nothing and leaves the current object as it was.
    bool addSVInfo(unsigned int object, const unsigned short& svId, DataType type, int value);
    bool addSVInfo(unsigned int object, const unsigned short& svId, DataType type, long long value);
    bool addSVInfo(unsigned int object, const unsigned short& svId, DataType type, double value);
    bool addSVInfo(unsigned int object, const unsigned short& svId, DataType type, const STRING& value);
    bool addSVInfo(unsigned int object, const unsigned short& svId, DataType type, const BLOCK& value);

    // Closes the pending entries into an item under the current object, unless nothing is
    // pending or the current object is OBJECT_UNDEFINED; the current object is then undefined.
    void finalisePayload();
    // Empties the collection and the count; pending entries and the current object stay.
    void clearPayload();
    // Finalises, then hands over the collection and clears it.
    ObjectSVCollection finaliseAndClearPayload();

    unsigned short getSVCount() const { return _svCount; }
    unsigned int getCurrentObject() const { return _currentObject; }
    const SVValueList& getPendingEntries() const { return _pending; }
    const ObjectSVCollection& getCollection() const { return _collection; }

private:
    template <class Value>
    bool add(unsigned int object, unsigned short svId, DataType type, const Value& value);
    void closePending();

    unsigned int _currentObject = OBJECT_UNDEFINED;
    SVValueList _pending;
    ObjectSVCollection _collection;
    unsigned short _svCount = 0;
};

} // namespace ostrellibrary
