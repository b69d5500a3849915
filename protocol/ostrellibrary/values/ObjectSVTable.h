#pragma once

#include "ostrellibrary/codec/ByteVector.h"
#include "ostrellibrary/values/SVValueView.h"
#include "ostrellibrary/values/ValueGroupLists.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ostrellibrary {

// The flat decoded form of a multi-object set's payload: per object its address and a run of
// entries, all entries in one array, each where its value lies in the table's copy of the payload
// bytes (its id and code are the three bytes before). Nothing is made per value; the values are read in place
// (SVValueView) and the record objects are made only when asked for (build).
//
// The reading is the one the record objects have: object count (UWord), per object its address
// (ULong), entry count (UWord) and entries (SV id, code, value). An entry whose code the library
// does not know is dropped after its id and code, and the next entry starts right after the code.
// Bytes that end early are the decode error ("Buffer too short for value"); the table is then as
// it was. What it keeps stays in proportion to the bytes it was given.
class ObjectSVTable
{
public:
    // Reads a payload at position, appends its objects and entries and advances position.
    void decode(const ByteVector& bytes, std::size_t& position);

    std::size_t getObjectCount() const { return _objects.size(); }
    // These take an object index; std::out_of_range past the end.
    unsigned int getObjectAddress(std::size_t object) const { return objectAt(object).address; }
    std::size_t getEntryCount(std::size_t object) const { return objectAt(object).count; }
    // The entry of an object; std::out_of_range past either end.
    SVValueView getEntry(std::size_t object, std::size_t entry) const;

    // Appends the objects with their record objects (the SVInfo of each entry's type) to collection.
    void build(ObjectSVCollection& collection) const;

private:
    struct Object
    {
        std::uint32_t address;
        std::uint32_t first; // index of the first entry
        std::uint32_t count;
    };
    const Object& objectAt(std::size_t object) const;
    SVValueView view(std::size_t entry) const;

    ByteVector _bytes;
    std::vector<Object> _objects;
    std::vector<std::uint32_t> _entries; // the offset of each entry's value in _bytes
};

} // namespace ostrellibrary
