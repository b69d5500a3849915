#pragma once

#include "ostrellibrary/codec/BIGBLOCK.h"
#include "ostrellibrary/codec/DataType.h"
#include "ostrellibrary/codec/STRING.h"
#include "ostrellibrary/values/AttributeInfo.h"
#include "ostrellibrary/values/SVInfo.h"
#include "ostrellibrary/values/ValueGroupLists.h"

#include <cstdint>

namespace ostrellibrary {

// Appends one typed record (Record<T> = SVInfo<T> or AttributeInfo<T>) to a list, picking T by
// the data type code. Each value type accepts its family of codes and appends nothing for any
// other code; the result says whether a record was appended.
//   int        Byte, UByte, Word, UWord, Long, ULong (the value keeps its low 8, 16 or 32 bits)
//   long long  Long64, ULong64
//   double     Float32 (converted to single precision), Float64
//   STRING     String
//   BLOCK      Block (16-bit length), BigBlock (32-bit length)
template <template <class> class Record>
class TypedValueAppender
{
public:
    static bool append(SVValueList& list, unsigned short id, DataType type, int value)
    {
        switch (type) {
        case Byte:
            return add<std::int8_t>(list, id, type, value);
        case UByte:
            return add<std::uint8_t>(list, id, type, value);
        case Word:
            return add<std::int16_t>(list, id, type, value);
        case UWord:
            return add<std::uint16_t>(list, id, type, value);
        case Long:
            return add<std::int32_t>(list, id, type, value);
        case ULong:
            return add<std::uint32_t>(list, id, type, value);
        default:
            return false;
        }
    }
    static bool append(SVValueList& list, unsigned short id, DataType type, long long value)
    {
        switch (type) {
        case Long64:
            return add<std::int64_t>(list, id, type, value);
        case ULong64:
            return add<std::uint64_t>(list, id, type, value);
        default:
            return false;
        }
    }
    static bool append(SVValueList& list, unsigned short id, DataType type, double value)
    {
        switch (type) {
        case Float32:
            return add<float>(list, id, type, value);
        case Float64:
            return add<double>(list, id, type, value);
        default:
            return false;
        }
    }
    static bool append(SVValueList& list, unsigned short id, DataType type, const STRING& value)
    {
        return type == String && add<STRING>(list, id, type, value);
    }
    static bool append(SVValueList& list, unsigned short id, DataType type, const BLOCK& value)
    {
        switch (type) {
        case Block:
            return add<BLOCK>(list, id, type, value.getBytes());
        case BigBlock:
            return add<BIGBLOCK>(list, id, type, value.getBytes());
        default:
            return false;
        }
    }

private:
    template <class T, class V>
    static bool add(SVValueList& list, unsigned short id, DataType type, const V& value)
    {
        list.emplace<Record<T>>(id, type, T(value));
        return true;
    }
};

// Appends the SVInfo of a value (see TypedValueAppender for the codes each value type accepts).
template <class Value>
bool addSVInfo(SVValueList& list, unsigned short svId, DataType type, const Value& value)
{
    return TypedValueAppender<SVInfo>::append(list, svId, type, value);
}

// Appends the AttributeInfo of a value (see TypedValueAppender for the codes each value type
// accepts).
template <class Value>
bool addAttributeInfo(SVValueList& list, unsigned short attributeId, DataType type, const Value& value)
{
    return TypedValueAppender<AttributeInfo>::append(list, attributeId, type, value);
}

} // namespace ostrellibrary
