#pragma once

#include "ostrellibrary/codec/ByteVector.h"
#include "ostrellibrary/values/SVValueView.h"
#include "ostrellibrary/values/ValueGroupLists.h"

#include <cstddef>
#include <cstdint>
#include <memory>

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
    ObjectSVTable() = default;
    ObjectSVTable(const ObjectSVTable& other);
    ObjectSVTable& operator=(const ObjectSVTable& other);
    ObjectSVTable(ObjectSVTable&&) noexcept = default;
    ObjectSVTable& operator=(ObjectSVTable&&) noexcept = default;

    // Reads a payload at position, appends its objects and entries and advances position.
    void decode(const ByteVector& bytes, std::size_t& position);

    std::size_t getObjectCount() const { return _objectCount; }
    // These take an object index; std::out_of_range past the end.
    unsigned int getObjectAddress(std::size_t object) const { return objectAt(object)[Address]; }
    std::size_t getEntryCount(std::size_t object) const { return objectAt(object)[Count]; }
    // The entry of an object; std::out_of_range past either end.
    SVValueView getEntry(std::size_t object, std::size_t entry) const
    {
        const std::uint32_t* const found = objectAt(object);
        if (entry >= found[Count]) {
            noSuchEntry();
        }
        return view(found[First] + entry);
    }

    // Appends the objects with their record objects (the SVInfo of each entry's type) to collection.
    void build(ObjectSVCollection& collection) const;

private:
    // An object is three words: its address, the index of its first entry and its entry count.
    enum ObjectWord
    {
        Address,
        First,
        Count,
        ObjectWords
    };

    // Reads a payload into this empty table.
    void decodeFirst(const ByteVector& bytes, std::size_t& position);
    // Appends the objects and entries of other, whose bytes follow these.
    void append(const ObjectSVTable& other);

    const std::uint32_t* objectAt(std::size_t object) const
    {
        if (object >= _objectCount) {
            noSuchObject();
        }
        return _index.get() + ObjectWords * object;
    }
    [[noreturn]] static void noSuchObject();
    [[noreturn]] static void noSuchEntry();
    const std::uint32_t* entries() const { return _index.get() + ObjectWords * _objectCount; }
    const unsigned char* bytes() const { return _bytes.get(); }
    SVValueView view(std::size_t entry) const
    {
        const unsigned char* const value = bytes() + entries()[entry];
        return SVValueView(static_cast<unsigned short>((value[-3] << 8) | value[-2]), value[-1], value);
    }

    // The index: the objects, then the entries (each the offset of its value among the bytes; an
    // entry's id and code are the three bytes before its value). The bytes: a copy of the payload
    // bytes read. Null before the first payload.
    std::unique_ptr<std::uint32_t[]> _index;
    std::unique_ptr<unsigned char[]> _bytes;
    std::size_t _objectCount = 0;
    std::size_t _entryCount = 0;
    std::size_t _byteCount = 0;
};

} // namespace ostrellibrary
