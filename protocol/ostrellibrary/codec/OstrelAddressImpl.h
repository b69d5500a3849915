#pragma once

#include "ostrellibrary/codec/OstrelAddress.h"
#include "ostrellibrary/codec/OstrelAddressData.h"

namespace ostrellibrary {

// The concrete protocol address used in headers, value groups and node tables; copied by value.
class OstrelAddressImpl : public OstrelAddress
{
public:
    OstrelAddressImpl(unsigned short node = 0, unsigned char vd = 0, std::uint32_t object = 0)
        : _data(node, vd, object)
    {}
    // Copies node, VD and object of any address.
    OstrelAddressImpl(const OstrelAddress& other)
        : _data(other.getNode(), other.getVD(), other.getObject())
    {}
    OstrelAddressImpl(const OstrelAddressImpl& other) = default;
    OstrelAddressImpl& operator=(const OstrelAddressImpl& other) = default;

    void setNode(unsigned short node) { _data.setNode(node); }
    void setVD(unsigned char vd) { _data.setVD(vd); }
    void setObject(std::uint32_t object) { _data.setObject(object); }
    unsigned short getNode() const override { return _data.getNode(); }
    unsigned char getVD() const override { return _data.getVD(); }
    std::uint32_t getObject() const override { return _data.getObject(); }

    static constexpr std::size_t getSize() { return OstrelAddressData::getSize(); }
    void encode(ByteVector& out) const { _data.encode(out); }
    void decode(const ByteVector& bytes, std::size_t& position) { _data.decode(bytes, position); }
    void store(unsigned char* data) const { _data.store(data); }
    void load(const unsigned char* data) { _data.load(data); }

    friend bool operator==(const OstrelAddressImpl& a, const OstrelAddressImpl& b)
    {
        return a._data == b._data;
    }
    friend bool operator!=(const OstrelAddressImpl& a, const OstrelAddressImpl& b) { return !(a == b); }

private:
    OstrelAddressData _data;
};

} // namespace ostrellibrary
