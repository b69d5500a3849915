#pragma once

#include "ostrellibrary/codec/BLOCK.h"
#include "ostrellibrary/codec/NetworkInfo.h"
#include "ostrellibrary/messages/FieldsMessage.h"
#include "ostrellibrary/messages/MessageIds.h"

#include <cstdint>

namespace ostrellibrary {

// A node's announcement, a search, or (with the information flag, set by the sender) the answer
// to a search; also the keep-alive of a session. Payload: node address (UWord), cost (UByte),
// serial number (BLOCK), maximum message size (ULong), keep-alive period in ms (UWord), network
// kind (UByte), network information (19 bytes).
class DiscoInfo final : public FieldsMessage<OstrelMessage, unsigned short, unsigned char, BLOCK,
                                             std::uint32_t, unsigned short, unsigned char, NetworkInfo>
{
public:
    static constexpr unsigned char OwnCost = 1;
    static constexpr std::uint32_t OwnMaxMessageSize = 0x8000;
    static constexpr unsigned char OwnNetworkKind = 1;
    // The keep-alive period the library announces, in ms.
    static constexpr unsigned short OwnKeepAlivePeriod = 10000;

    // Carries the source's node, cost 1, maximum message size 0x8000 and network kind 1.
    DiscoInfo(const OstrelAddress& source, const OstrelAddress& destination, const BLOCK& serialNumber,
              const NetworkInfo& networkInfo, unsigned short keepAlivePeriod)
        : FieldsMessage(MessageIds::DiscoInfo, 0, source, destination, source.getNode(), OwnCost,
                        serialNumber, OwnMaxMessageSize, keepAlivePeriod, OwnNetworkKind, networkInfo)
    {}
    explicit DiscoInfo(const ByteVector& bytes)
        : FieldsMessage(bytes)
    {}

    unsigned short getNodeAddress() const { return field<0>(); }
    unsigned char getCost() const { return field<1>(); }
    const BLOCK& getSerialNumber() const { return field<2>(); }
    std::uint32_t getMaxMessageSize() const { return field<3>(); }
    unsigned short getKeepAlivePeriod() const { return field<4>(); }
    void setKeepAlivePeriod(unsigned short period) { mutableField<4>() = period; }
    unsigned char getNetworkKind() const { return field<5>(); }
    const NetworkInfo& getNetworkInfo() const { return field<6>(); }
};

} // namespace ostrellibrary
