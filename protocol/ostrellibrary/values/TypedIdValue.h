#pragma once

#include "ostrellibrary/values/BaseValueGroup.h"
#include "ostrellibrary/values/DataTypeValueGroup.h"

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
    {}

    const T& getValue() const { return _value.getValue(); }
    const DataTypeValueGroup<T>& getDataTypeValueGroup() const { return _value; }
    unsigned char getDataType() const override { return _value.getDataType(); }

    void encode(ByteVector& out) const override
    {
        BaseValueGroup::encode(out);
        _value.encode(out);
    }
    std::size_t getSize() const override { return 2 + _value.getSize(); }
    std::unique_ptr<BaseValueGroup> clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

private:
    DataTypeValueGroup<T> _value;
};

} // namespace ostrellibrary
