#include "ostrellibrary/values/SVValueView.h"

#include "ostrellibrary/codec/DataType.h"
#include "ostrellibrary/codec/Wire.h"

#include <cstring>

namespace ostrellibrary {

namespace {

template <class T>
T load(const unsigned char* data)
{
    if constexpr (std::is_floating_point_v<T>) {
        using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
        const Bits bits = Wire<Bits>::fromBigEndian(data);
        T value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    } else {
        return static_cast<T>(Wire<T>::fromBigEndian(data));
    }
}

} // namespace

std::int64_t SVValueView::toInteger() const
{
    switch (_dataType) {
    case Byte:
        return load<std::int8_t>(_value);
    case UByte:
        return load<std::uint8_t>(_value);
    case Word:
        return load<std::int16_t>(_value);
    case UWord:
        return load<std::uint16_t>(_value);
    case Long:
        return load<std::int32_t>(_value);
    case ULong:
        return load<std::uint32_t>(_value);
    case Long64:
    case ULong64:
        return load<std::int64_t>(_value);
    default:
        return 0;
    }
}

double SVValueView::toDouble() const
{
    switch (_dataType) {
    case Float32:
        return load<float>(_value);
    case Float64:
        return load<double>(_value);
    case ULong64:
        return static_cast<double>(load<std::uint64_t>(_value));
    default:
        return static_cast<double>(toInteger());
    }
}

STRING SVValueView::toText() const
{
    if (_dataType != String) {
        return {};
    }
    return STRING::fromUnits(_value + 2, STRING::unitCountOfLength(load<std::uint16_t>(_value)));
}

ByteVector SVValueView::toBytes() const
{
    if (_dataType == Block) {
        return ByteVector(_value + 2, _value + 2 + load<std::uint16_t>(_value));
    }
    if (_dataType == BigBlock) {
        return ByteVector(_value + 4, _value + 4 + load<std::uint32_t>(_value));
    }
    return {};
}

} // namespace ostrellibrary
