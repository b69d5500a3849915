#pragma once

#include "ostrellibrary/values/BaseDataTypeValue.h"
#include "ostrellibrary/values/DataTypeValueGroup.h"

namespace ostrellibrary {

// A typed store identifier: a number (T = unsigned short, data type code 3) or a name
// (T = STRING, code 9). Wire form: the code byte, then the value.
template <class T>
class StoreID : public BaseDataTypeValue
{
public:
    explicit StoreID(unsigned char dataType = 0, T value = T())
        : _value(dataType, std::move(value))
    {}

    unsigned char getDataType() const { return _value.getDataType(); }
    const T& getValue() const { return _value.getValue(); }

    void encode(ByteVector& out) const override { _value.encode(out); }
    // Reads the value only; the reader of the store identifier has read the code.
    void decode(const ByteVector& bytes, std::size_t& position) override { _value.decode(bytes, position); }
    std::size_t getSize() const override { return _value.getSize(); }
    std::unique_ptr<BaseDataTypeValue> clone() const override { return std::make_unique<StoreID>(*this); }

private:
    DataTypeValueGroup<T> _value;
};

} // namespace ostrellibrary
