#include "ostrellibrary/values/SVValueView.h"

#include "ostrellibrary/codec/DataType.h"
#include "ostrellibrary/codec/Wire.h"

namespace ostrellibrary {

STRING SVValueView::toText() const
{
    if (_dataType != String) {
        return {};
    }
    return STRING::fromUnits(_value + 2,
                             STRING::unitCountOfLength(Wire<std::uint16_t>::fromBigEndian(_value)));
}

ByteVector SVValueView::toBytes() const
{
    if (_dataType == Block) {
        return ByteVector(_value + 2, _value + 2 + Wire<std::uint16_t>::fromBigEndian(_value));
    }
    if (_dataType == BigBlock) {
        return ByteVector(_value + 4, _value + 4 + Wire<std::uint32_t>::fromBigEndian(_value));
    }
    return {};
}

} // namespace ostrellibrary
