#pragma once

#include <cstdint>

namespace ostrellibrary {

// A three-level protocol address: 16-bit node, 8-bit virtual device (VD), 24-bit object.
// Node 0xFFFF addresses every node; the all-zero address is an address not set yet.
class OstrelAddress
{
public:
    static constexpr unsigned short BroadcastNode = 0xFFFF;

    virtual unsigned short getNode() const = 0;
    virtual unsigned char getVD() const = 0;
    // The object number, in the low 24 bits.
    virtual std::uint32_t getObject() const = 0;
    virtual ~OstrelAddress() = default;

protected:
    OstrelAddress() = default;
    OstrelAddress(const OstrelAddress&) = default;
    OstrelAddress& operator=(const OstrelAddress&) = default;
};

} // namespace ostrellibrary
