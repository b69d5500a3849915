#include "ostrellibrary/values/ObjectSVTable.h"

#include "ostrellibrary/codec/BIGBLOCK.h"
#include "ostrellibrary/codec/DataType.h"
#include "ostrellibrary/codec/Wire.h"
#include "ostrellibrary/values/SVInfo.h"

#include <algorithm>
#include <stdexcept>

namespace ostrellibrary {

namespace {

// What the data type code says of the value's width, by code: the width of a fixed-size value,
// Variable for the texts and blocks (their length field says), Unknown for codes without a reading.
constexpr unsigned char Variable = 0xFE;
constexpr unsigned char Unknown = 0xFF;
constexpr unsigned char LargestFixed = 8;

struct WidthTable
{
    unsigned char widths[256];
    constexpr WidthTable()
        : widths()
    {
        for (unsigned char& width : widths) {
            width = Unknown;
        }
        widths[Byte] = widths[UByte] = 1;
        widths[Word] = widths[UWord] = 2;
        widths[Long] = widths[ULong] = widths[Float32] = 4;
        widths[Float64] = widths[Long64] = widths[ULong64] = 8;
        widths[String] = widths[Block] = widths[BigBlock] = Variable;
    }
};
constexpr WidthTable Widths;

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

} // namespace

void ObjectSVTable::decode(const ByteVector& bytes, std::size_t& position)
{
    if (position > bytes.size()) {
        tooShort();
    }
    const unsigned char* const start = bytes.data() + position;
    const unsigned char* const end = bytes.data() + bytes.size();
    const std::size_t objectsBefore = _objects.size();
    const std::size_t entriesBefore = _entries.size();
    const std::size_t base = _bytes.size();
    try {
        const unsigned char* at = start;
        if (end - at < 2) {
            tooShort();
        }
        const std::size_t objectCount = load16(at);
        at += 2;
        const auto available = static_cast<std::size_t>(end - at);
        _objects.reserve(objectsBefore + std::min(objectCount, available / SmallestObject));
        // Room for as many entries as the bytes can hold, filled through a pointer and cut back to
        // what was read at the end.
        _entries.resize(entriesBefore + available / SmallestEntry);
        std::uint32_t* const firstEntry = _entries.data();
        std::uint32_t* entry = firstEntry + entriesBefore;
        // An entry's offset in _bytes, once the bytes read are appended there: its address less this.
        const std::uintptr_t offsetBias = reinterpret_cast<std::uintptr_t>(start) - base;
        for (std::size_t i = 0; i < objectCount; ++i) {
            if (end - at < 6) {
                tooShort();
            }
            Object object{load32(at), static_cast<std::uint32_t>(entry - firstEntry), 0};
            const std::size_t entryCount = load16(at + 4);
            at += 6;
            for (std::size_t j = entryCount; j != 0; --j) {
                std::size_t width;
                if (end - at >= 3 + LargestFixed && (width = Widths.widths[at[2]]) <= LargestFixed) {
                    at += 3; // a fixed-size value, all of whose bytes are there
                } else {
                    if (end - at < 3) {
                        tooShort();
                    }
                    const unsigned char dataType = at[2];
                    at += 3;
                    width = Widths.widths[dataType];
                    if (width == Unknown) {
                        continue; // dropped
                    }
                    if (width == Variable) {
                        width = variableWidth(dataType, at, end);
                    }
                    if (static_cast<std::size_t>(end - at) < width) {
                        tooShort();
                    }
                }
                *entry++ = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(at) - offsetBias);
                at += width;
            }
            object.count = static_cast<std::uint32_t>(entry - firstEntry) - object.first;
            _objects.push_back(object);
        }
        _entries.resize(static_cast<std::size_t>(entry - firstEntry));
        _bytes.insert(_bytes.end(), start, at);
        position += static_cast<std::size_t>(at - start);
    } catch (...) {
        _objects.resize(objectsBefore);
        _entries.resize(entriesBefore);
        throw;
    }
}

SVValueView ObjectSVTable::view(std::size_t entry) const
{
    const unsigned char* const value = _bytes.data() + _entries[entry];
    return SVValueView(load16(value - 3), value[-1], value);
}

const ObjectSVTable::Object& ObjectSVTable::objectAt(std::size_t object) const
{
    return _objects.at(object);
}

SVValueView ObjectSVTable::getEntry(std::size_t object, std::size_t entry) const
{
    const Object& found = objectAt(object);
    if (entry >= found.count) {
        throw std::out_of_range("ObjectSVTable::getEntry: no such entry");
    }
    return view(found.first + entry);
}

void ObjectSVTable::build(ObjectSVCollection& collection) const
{
    for (const Object& object : _objects) {
        SVValueList values;
        for (std::size_t i = object.first; i < object.first + object.count; ++i) {
            const SVValueView entry = view(i);
            visitDataType(entry.getDataType(), [&](auto tag) {
                using T = typename decltype(tag)::type;
                std::size_t position = _entries[i];
                values.emplace<SVInfo<T>>(entry.getId(), entry.getDataType(), readValue<T>(_bytes, position));
            });
        }
        collection.addItem(ObjectSVCollection::Item(object.address, std::move(values)));
    }
}

} // namespace ostrellibrary
