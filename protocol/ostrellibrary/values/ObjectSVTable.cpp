#include "ostrellibrary/values/ObjectSVTable.h"

#include "ostrellibrary/codec/BIGBLOCK.h"
#include "ostrellibrary/codec/DataType.h"
#include "ostrellibrary/codec/Wire.h"
#include "ostrellibrary/values/SVInfo.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace ostrellibrary {

namespace {

// What the data type code says of the value's width: the width of a fixed-size value, Variable
// for the texts and blocks (their length field says), Unknown for codes without a reading. The
// widths of codes 0 to 15 are packed four bits each into one word, so that finding an entry's
// width, on which the next entry's place depends, takes a shift and no further memory read.
constexpr unsigned Variable = 0xE;
constexpr unsigned Unknown = 0xF;
constexpr unsigned LargestFixed = 8;

constexpr std::uint64_t packWidths()
{
    unsigned widths[16] = {};
    for (unsigned& width : widths) {
        width = Unknown;
    }
    widths[Byte] = widths[UByte] = 1;
    widths[Word] = widths[UWord] = 2;
    widths[Long] = widths[ULong] = widths[Float32] = 4;
    widths[Float64] = widths[Long64] = widths[ULong64] = 8;
    widths[String] = widths[Block] = widths[BigBlock] = Variable;
    std::uint64_t packed = 0;
    for (unsigned code = 0; code < 16; ++code) {
        packed |= std::uint64_t{widths[code]} << (4 * code);
    }
    return packed;
}
constexpr std::uint64_t PackedWidths = packWidths();

unsigned widthOf(unsigned char dataType)
{
    return dataType < 16 ? static_cast<unsigned>(PackedWidths >> (4 * dataType)) & 0xF : Unknown;
}

// The smallest wire sizes of an object (address and entry count) and of a kept entry (id, code
// and a value of at least one byte): the bounds of what a payload can hold.
constexpr std::size_t SmallestObject = 6;
constexpr std::size_t SmallestEntry = 4;

[[noreturn]] void tooShort()
{
    throw NetworkExceptionImpl(ErrorText::BufferTooShort);
}

std::uint16_t load16(const unsigned char* data)
{
    return Wire<std::uint16_t>::fromBigEndian(data);
}

std::uint32_t load32(const unsigned char* data)
{
    return Wire<std::uint32_t>::fromBigEndian(data);
}

// The wire width of a text or block whose length field starts at value.
std::size_t variableWidth(unsigned char dataType, const unsigned char* value, const unsigned char* end)
{
    const std::size_t field = dataType == BigBlock ? 4 : 2;
    if (static_cast<std::size_t>(end - value) < field) {
        tooShort();
    }
    if (dataType == String) {
        return 2 + 2 * STRING::unitCountOfLength(load16(value)) + 2;
    }
    return field + (dataType == BigBlock ? std::size_t{load32(value)} : std::size_t{load16(value)});
}

// The value of an entry as the record of its type holds it.
template <class T>
T readEntryValue(const SVValueView& entry)
{
    if constexpr (std::is_same_v<T, STRING>) {
        return entry.toText();
    } else if constexpr (std::is_base_of_v<BLOCK, T>) {
        return T(entry.toBytes());
    } else if constexpr (std::is_floating_point_v<T>) {
        using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
        const Bits bits = Wire<Bits>::fromBigEndian(entry.getWireValue());
        T value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    } else {
        return static_cast<T>(Wire<T>::fromBigEndian(entry.getWireValue()));
    }
}

// The width of the value of the entry at at, with every bound checked (a text, a block, a code
// without a reading, or an entry near the end of the bytes); Dropped for a code without a reading.
constexpr std::size_t Dropped = ~std::size_t{0};

std::size_t checkedWidth(const unsigned char* at, const unsigned char* end)
{
    if (end - at < 3) {
        tooShort();
    }
    const unsigned char dataType = at[2];
    const unsigned char* const value = at + 3;
    std::size_t width = widthOf(dataType);
    if (width == Unknown) {
        return Dropped;
    }
    if (width == Variable) {
        width = variableWidth(dataType, value, end);
    }
    if (static_cast<std::size_t>(end - value) < width) {
        tooShort();
    }
    return width;
}

} // namespace

ObjectSVTable::ObjectSVTable(const ObjectSVTable& other)
    : _objectCount(other._objectCount)
    , _entryCount(other._entryCount)
    , _byteCount(other._byteCount)
{
    if (other._index) {
        const std::size_t words = ObjectWords * _objectCount + _entryCount;
        _index.reset(new std::uint32_t[words]);
        std::memcpy(_index.get(), other._index.get(), words * sizeof(std::uint32_t));
        _bytes.reset(new unsigned char[_byteCount]);
        std::memcpy(_bytes.get(), other._bytes.get(), _byteCount);
    }
}

ObjectSVTable& ObjectSVTable::operator=(const ObjectSVTable& other)
{
    if (this != &other) {
        *this = ObjectSVTable(other);
    }
    return *this;
}

void ObjectSVTable::decode(const ByteVector& bytes, std::size_t& position)
{
    if (!_index) {
        decodeFirst(bytes, position);
        return;
    }
    ObjectSVTable more;
    std::size_t at = position;
    more.decodeFirst(bytes, at);
    append(more);
    position = at;
}

void ObjectSVTable::decodeFirst(const ByteVector& bytes, std::size_t& position)
{
    if (position > bytes.size()) {
        tooShort();
    }
    const unsigned char* const start = bytes.data() + position;
    const unsigned char* const end = bytes.data() + bytes.size();
    const unsigned char* at = start;
    if (end - at < 2) {
        tooShort();
    }
    const std::size_t objectCount = load16(at);
    at += 2;
    if (objectCount > static_cast<std::size_t>(end - at) / SmallestObject) {
        tooShort(); // the objects cannot all be there
    }
    // Room for the objects and for as many entries as the bytes left by the objects can hold (each
    // object's entries are kept clear of the later objects' bytes); filled through pointers, left
    // uninitialised where nothing is read.
    const std::size_t entryRoom =
        (static_cast<std::size_t>(end - at) - SmallestObject * objectCount) / SmallestEntry;
    std::unique_ptr<std::uint32_t[]> index(new std::uint32_t[ObjectWords * objectCount + entryRoom]);
    std::uint32_t* object = index.get();
    std::uint32_t* const firstEntry = object + ObjectWords * objectCount;
    std::uint32_t* entry = firstEntry;
    // An entry's offset among the bytes: its address less this.
    const auto offsetBias = reinterpret_cast<std::uintptr_t>(start);
    for (std::size_t i = 0; i < objectCount; ++i, object += ObjectWords) {
        // The objects after this one take at least their address and count: this one's entries end
        // before those bytes, or the payload is too short whatever they hold.
        const std::size_t laterObjects = objectCount - 1 - i;
        if (static_cast<std::size_t>(end - at) < SmallestObject * (laterObjects + 1)) {
            tooShort();
        }
        const unsigned char* const entriesEnd = end - SmallestObject * laterObjects;
        object[Address] = load32(at);
        object[First] = static_cast<std::uint32_t>(entry - firstEntry);
        const std::size_t entryCount = load16(at + 4);
        at += 6;
        for (std::size_t j = entryCount; j != 0; --j) {
            const unsigned char* const value = at + 3;
            if (entriesEnd - at >= 3 + LargestFixed) {
                // A fixed-size value, all of whose bytes are there. The next entry's place is
                // chosen by a branch on the code rather than computed from it, so that the
                // processor can go on to the next entry before this one's code has been read.
                const unsigned char dataType = at[2];
                if (dataType == Float32 || dataType == Long || dataType == ULong) {
                    at = value + 4;
                } else if (dataType == UWord || dataType == Word) {
                    at = value + 2;
                } else if (dataType == Float64 || dataType == Long64 || dataType == ULong64) {
                    at = value + 8;
                } else if (dataType == UByte || dataType == Byte) {
                    at = value + 1;
                } else {
                    at = nullptr;
                }
                if (at != nullptr) {
                    *entry++ =
                        static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(value) - offsetBias);
                    continue;
                }
                at = value - 3;
            }
            const std::size_t width = checkedWidth(at, entriesEnd);
            at = width == Dropped ? value : value + width;
            if (width != Dropped) {
                *entry++ = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(value) - offsetBias);
            }
        }
        object[Count] = static_cast<std::uint32_t>(entry - firstEntry) - object[First];
    }
    const auto byteCount = static_cast<std::size_t>(at - start);
    std::unique_ptr<unsigned char[]> copied(new unsigned char[byteCount]);
    std::memcpy(copied.get(), start, byteCount);
    _index = std::move(index);
    _bytes = std::move(copied);
    _objectCount = objectCount;
    _entryCount = static_cast<std::size_t>(entry - firstEntry);
    _byteCount = byteCount;
    position += byteCount;
}

void ObjectSVTable::append(const ObjectSVTable& other)
{
    const std::size_t objectCount = _objectCount + other._objectCount;
    const std::size_t entryCount = _entryCount + other._entryCount;
    const std::size_t byteCount = _byteCount + other._byteCount;
    std::unique_ptr<std::uint32_t[]> index(new std::uint32_t[ObjectWords * objectCount + entryCount]);
    std::unique_ptr<unsigned char[]> copied(new unsigned char[byteCount]);
    std::uint32_t* object = index.get();
    std::memcpy(object, _index.get(), ObjectWords * _objectCount * sizeof(std::uint32_t));
    object += ObjectWords * _objectCount;
    for (std::size_t i = 0; i < other._objectCount; ++i, object += ObjectWords) {
        const std::uint32_t* from = other._index.get() + ObjectWords * i;
        object[Address] = from[Address];
        object[First] = from[First] + static_cast<std::uint32_t>(_entryCount);
        object[Count] = from[Count];
    }
    std::uint32_t* entry = object;
    std::memcpy(entry, entries(), _entryCount * sizeof(std::uint32_t));
    entry += _entryCount;
    for (std::size_t i = 0; i < other._entryCount; ++i) {
        *entry++ = other.entries()[i] + static_cast<std::uint32_t>(_byteCount);
    }
    std::memcpy(copied.get(), bytes(), _byteCount);
    std::memcpy(copied.get() + _byteCount, other.bytes(), other._byteCount);
    _index = std::move(index);
    _bytes = std::move(copied);
    _objectCount = objectCount;
    _entryCount = entryCount;
    _byteCount = byteCount;
}

void ObjectSVTable::noSuchObject()
{
    throw std::out_of_range("ObjectSVTable: no such object");
}

void ObjectSVTable::noSuchEntry()
{
    throw std::out_of_range("ObjectSVTable: no such entry");
}

void ObjectSVTable::build(ObjectSVCollection& collection) const
{
    for (std::size_t object = 0; object < _objectCount; ++object) {
        const std::uint32_t* const found = objectAt(object);
        SVValueList values;
        for (std::size_t i = found[First]; i < found[First] + found[Count]; ++i) {
            const SVValueView entry = view(i);
            visitDataType(entry.getDataType(), [&](auto tag) {
                using T = typename decltype(tag)::type;
                values.emplace<SVInfo<T>>(entry.getId(), entry.getDataType(), readEntryValue<T>(entry));
            });
        }
        collection.addItem(ObjectSVCollection::Item(found[Address], std::move(values)));
    }
}

} // namespace ostrellibrary
