#pragma once

#include "ostrellibrary/codec/NetworkInfo.h"
#include "ostrellibrary/values/FieldRecord.h"
#include "ostrellibrary/values/ValueGroup.h"

#include <cstdint>

namespace ostrellibrary {

// One network interface of a device, 24 bytes: a 32-bit field, the network kind (UByte) and the
// interface's NetworkInfo. The library carries the first two without reading them; the records it
// builds itself carry 0x0000FFFF and 1.
class NetworkInfoInterface
    : public FieldRecord<NetworkInfoInterface, ValueGroup, std::uint32_t, unsigned char, NetworkInfo>
{
public:
    static constexpr std::uint32_t OwnField = 0x0000FFFF;
    static constexpr unsigned char OwnNetworkKind = 1;

    NetworkInfoInterface(std::uint32_t interfaceField = 0, unsigned char networkKind = 0,
                         const NetworkInfo& info = {})
        : FieldRecord(interfaceField, networkKind, info)
    {}
    std::uint32_t getField() const { return FieldRecord::field<0>(); }
    unsigned char getNetworkKind() const { return FieldRecord::field<1>(); }
    const NetworkInfo& getNetworkInfo() const { return FieldRecord::field<2>(); }
};

} // namespace ostrellibrary
