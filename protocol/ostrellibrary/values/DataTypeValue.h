#pragma once

#include "ostrellibrary/values/BaseDataTypeValue.h"

#include <memory>

namespace ostrellibrary {

template <class T>
class DataTypeValue;

// The owner of one record of the venue and store family; copies are deep. It always holds a
// record (an empty BaseDataTypeValue until it is given one).
//
// Read from the wire it is a store identifier: the code byte, then a UWord for code 3 or a STRING
// for code 9. Any other code has no reading and is the decode error.
template <>
class DataTypeValue<BaseDataTypeValue>
{
public:
    DataTypeValue();
    explicit DataTypeValue(const BaseDataTypeValue& value);
    DataTypeValue(const DataTypeValue& other);
    DataTypeValue& operator=(const DataTypeValue& other);
    virtual ~DataTypeValue() = default;

    const BaseDataTypeValue& getValue() const { return *_value; }

    virtual void encode(ByteVector& out) const { _value->encode(out); }
    void decode(const ByteVector& bytes, std::size_t& position);
    std::size_t getSize() const { return _value->getSize(); }

private:
    std::unique_ptr<BaseDataTypeValue> _value;
};

} // namespace ostrellibrary
