#pragma once

#include "ostrellibrary/codec/DataType.h"
#include "ostrellibrary/codec/Wire.h"
#include "ostrellibrary/values/ValueGroup.h"

namespace ostrellibrary {

// One typed value with its data type code: the code byte, then the value in the wire form of T.
// The code is the one the caller gives; T decides the value's width.
template <class T>
class DataTypeValueGroup : public ValueGroup
{
public:
    explicit DataTypeValueGroup(unsigned char dataType = 0, T value = T())
        : _dataType(dataType)
        , _value(std::move(value))
    {}

    unsigned char getDataType() const { return _dataType; }
    const T& getValue() const { return _value; }
    void setValue(T value) { _value = std::move(value); }

    void encode(ByteVector& out) const override
    {
        writeValue(out, _dataType);
        Wire<T>::write(out, _value);
    }
    // Reads the value only: whoever reads a typed value has read its code first.
    void decode(const ByteVector& bytes, std::size_t& position) override
    {
        Wire<T>::read(bytes, position, _value);
    }
    std::size_t getSize() const override { return 1 + Wire<T>::size(_value); }
    unsigned char* writeTo(unsigned char* data, unsigned char* end) const override
    {
        if (data == end) {
            return nullptr;
        }
        *data = _dataType;
        return Wire<T>::writeTo(data + 1, end, _value);
    }

private:
    unsigned char _dataType;
    T _value;
};

} // namespace ostrellibrary
