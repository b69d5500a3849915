#include "ostrellibrary/codec/OstrelAddressData.h"

#include "ostrellibrary/codec/Wire.h"

namespace ostrellibrary {

OstrelAddressData::OstrelAddressData(unsigned short node, unsigned char vd, std::uint32_t object)
    : _node(node)
    , _vd(vd)
    , _object{}
{
    setObject(object);
}

void OstrelAddressData::setObject(std::uint32_t object)
{
    _object = {static_cast<unsigned char>(object >> 16), static_cast<unsigned char>(object >> 8),
               static_cast<unsigned char>(object)};
}

std::uint32_t OstrelAddressData::getObject() const
{
    return (std::uint32_t{_object[0]} << 16) | (std::uint32_t{_object[1]} << 8) | _object[2];
}

void OstrelAddressData::store(unsigned char* data) const
{
    Wire<unsigned short>::store(data, _node);
    data[2] = _vd;
    data[3] = _object[0];
    data[4] = _object[1];
    data[5] = _object[2];
}

void OstrelAddressData::load(const unsigned char* data)
{
    _node = Wire<unsigned short>::fromBigEndian(data);
    _vd = data[2];
    _object = {data[3], data[4], data[5]};
}

void OstrelAddressData::encode(ByteVector& out) const
{
    writeValue(out, _node);
    writeValue(out, _vd);
    out.insert(out.end(), _object.begin(), _object.end());
}

void OstrelAddressData::decode(const ByteVector& bytes, std::size_t& position)
{
    requireBytes(bytes, position, getSize());
    _node = readValue<unsigned short>(bytes, position);
    _vd = readValue<unsigned char>(bytes, position);
    for (unsigned char& byte : _object) {
        byte = bytes[position++];
    }
}

} // namespace ostrellibrary
