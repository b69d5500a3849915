#pragma once

#include "ostrellibrary/values/BaseValueGroup.h"
#include "ostrellibrary/values/DataTypeValueGroup.h"

#include <type_traits>

namespace ostrellibrary {

// An id with a typed value: the id (UWord), the data type code (UByte), the value. Derived names
// the concrete record (for clone). Its decode reads the id only: lists of ids in requests are read
// this way, and the messages that carry values read the code first and build the record whole.
template <class T, class Derived>
class TypedIdValue : public BaseValueGroup
{
public:
    using ValueType = T;

    explicit TypedIdValue(unsigned short id = 0, unsigned char dataType = 0, T value = T())
        : BaseValueGroup(id)
        , _value(dataType, std::move(value))
    {
        if constexpr (std::is_arithmetic_v<T>) {
            static_assert(3 + sizeof(T) <= LargestFixedWireSize, "a number's record fits the kept form");
            unsigned char wire[sizeof(T)];
            Wire<T>::store(wire, _value.getValue());
            keepFixedWireForm(dataType, wire, sizeof(T));
        }
    }

    const T& getValue() const { return _value.getValue(); }
    const DataTypeValueGroup<T>& getDataTypeValueGroup() const { return _value; }
    unsigned char getDataType() const override { return _value.getDataType(); }

    void encode(ByteVector& out) const override
    {
        BaseValueGroup::encode(out);
        _value.encode(out);
    }
    std::size_t getSize() const override { return 2 + _value.getSize(); }
    unsigned char* writeTo(unsigned char* data, unsigned char* end) const override
    {
        if constexpr (std::is_arithmetic_v<T>) {
            // A number: the whole record in one step.
            if (static_cast<std::size_t>(end - data) < 3 + sizeof(T)) {
                return nullptr;
            }
            Wire<unsigned short>::store(data, getId());
            data[2] = _value.getDataType();
            Wire<T>::store(data + 3, _value.getValue());
            return data + 3 + sizeof(T);
        } else {
            data = BaseValueGroup::writeTo(data, end);
            return data != nullptr ? _value.DataTypeValueGroup<T>::writeTo(data, end) : nullptr;
        }
    }
    std::unique_ptr<BaseValueGroup> clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

private:
    DataTypeValueGroup<T> _value;
};

} // namespace ostrellibrary
