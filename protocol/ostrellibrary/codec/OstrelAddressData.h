#pragma once

#include "ostrellibrary/codec/ByteVector.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace ostrellibrary {

// The value of a protocol address. Wire form, 6 bytes: node (2, big-endian), VD (1), object (3,
// big-endian). Node 0x1234, VD 5 and object 0x0A0B0C travel as 12 34 05 0A 0B 0C.
class OstrelAddressData
{
public:
    // Missing parts are zero; the object keeps the low 24 bits of the value given.
    OstrelAddressData(unsigned short node = 0, unsigned char vd = 0, std::uint32_t object = 0);

    void setNode(unsigned short node) { _node = node; }
    void setVD(unsigned char vd) { _vd = vd; }
    void setObject(std::uint32_t object);
    unsigned short getNode() const { return _node; }
    unsigned char getVD() const { return _vd; }
    std::uint32_t getObject() const;

    static constexpr std::size_t getSize() { return 6; }
    void encode(ByteVector& out) const;
    void decode(const ByteVector& bytes, std::size_t& position);
    // The wire form at data, whose 6 bytes are there.
    void store(unsigned char* data) const;
    void load(const unsigned char* data);

    friend bool operator==(const OstrelAddressData& a, const OstrelAddressData& b)
    {
        return a._node == b._node && a._vd == b._vd && a._object == b._object;
    }

private:
    unsigned short _node;
    unsigned char _vd;
    std::array<unsigned char, 3> _object; // most significant first
};

} // namespace ostrellibrary
