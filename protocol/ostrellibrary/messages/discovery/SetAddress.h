#pragma once

#include "ostrellibrary/codec/BLOCK.h"
#include "ostrellibrary/codec/NetworkInfo.h"
#include "ostrellibrary/messages/FieldsMessage.h"
#include "ostrellibrary/messages/MessageIds.h"

namespace ostrellibrary {

// Gives the device named by its serial number a new node address and IP settings. Payload:
// serial number (BLOCK), new node address (UWord), network kind (UByte), network information.
class SetAddress final
    : public FieldsMessage<OstrelMessage, BLOCK, unsigned short, unsigned char, NetworkInfo>
{
public:
    static constexpr unsigned char OwnNetworkKind = 1;

    SetAddress(const OstrelAddress& source, const OstrelAddress& destination, const BLOCK& serialNumber,
               unsigned short newNodeAddress, const NetworkInfo& networkInfo)
        : FieldsMessage(MessageIds::SetAddress, 0, source, destination, serialNumber, newNodeAddress,
                        OwnNetworkKind, networkInfo)
    {}
    explicit SetAddress(const ByteVector& bytes)
        : FieldsMessage(bytes)
    {}

    const BLOCK& getSerialNumber() const { return field<0>(); }
    unsigned short getNewNodeAddress() const { return field<1>(); }
    unsigned char getNetworkKind() const { return field<2>(); }
    const NetworkInfo& getNetworkInfo() const { return field<3>(); }
};

} // namespace ostrellibrary
