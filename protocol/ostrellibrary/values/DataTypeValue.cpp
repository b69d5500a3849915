#include "ostrellibrary/values/DataTypeValue.h"

#include "ostrellibrary/codec/DataType.h"
#include "ostrellibrary/codec/STRING.h"
#include "ostrellibrary/values/StoreID.h"

namespace ostrellibrary {

namespace {

template <class T>
std::unique_ptr<BaseDataTypeValue> readStoreID(unsigned char dataType, const ByteVector& bytes,
                                               std::size_t& position)
{
    auto storeId = std::make_unique<StoreID<T>>(dataType);
    storeId->decode(bytes, position);
    return storeId;
}

} // namespace

DataTypeValue<BaseDataTypeValue>::DataTypeValue()
    : _value(std::make_unique<BaseDataTypeValue>())
{}

DataTypeValue<BaseDataTypeValue>::DataTypeValue(const BaseDataTypeValue& value)
    : _value(value.clone())
{}

DataTypeValue<BaseDataTypeValue>::DataTypeValue(const DataTypeValue& other)
    : _value(other._value->clone())
{}

DataTypeValue<BaseDataTypeValue>& DataTypeValue<BaseDataTypeValue>::operator=(const DataTypeValue& other)
{
    if (this != &other) {
        _value = other._value->clone();
    }
    return *this;
}

void DataTypeValue<BaseDataTypeValue>::decode(const ByteVector& bytes, std::size_t& position)
{
    std::size_t at = position;
    const auto dataType = readValue<unsigned char>(bytes, at);
    if (dataType == UWord) {
        _value = readStoreID<unsigned short>(dataType, bytes, at);
    } else if (dataType == String) {
        _value = readStoreID<STRING>(dataType, bytes, at);
    } else {
        throw NetworkExceptionImpl(ErrorText::UnknownStoreIdentifier);
    }
    position = at;
}

} // namespace ostrellibrary
