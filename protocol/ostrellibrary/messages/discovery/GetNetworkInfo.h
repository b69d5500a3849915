#pragma once

#include "ostrellibrary/codec/BLOCK.h"
#include "ostrellibrary/codec/NetworkInfo.h"
#include "ostrellibrary/messages/FieldsMessage.h"
#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/values/ValueGroupLists.h"

namespace ostrellibrary {

// The network-settings query of a device named by its serial number, and its answer.
class GetNetworkInfoBase : public OstrelMessage
{
protected:
    using OstrelMessage::OstrelMessage;
};

// Payload: serial number (BLOCK).
class GetNetworkInfo final : public FieldsMessage<GetNetworkInfoBase, BLOCK>
{
public:
    GetNetworkInfo(const OstrelAddress& source, const OstrelAddress& destination, const BLOCK& serialNumber)
        : FieldsMessage(MessageIds::GetNetworkInfo, 0, source, destination, serialNumber)
    {}
    explicit GetNetworkInfo(const ByteVector& bytes)
        : FieldsMessage(bytes)
    {}

    const BLOCK& getSerialNumber() const { return field<0>(); }
};

// Payload: serial number (BLOCK), then the interface list (UWord count, 24-byte records).
class GetNetworkInfoInformation final
    : public FieldsMessage<GetNetworkInfoBase, BLOCK, NetworkInfoInterfaceList>
{
public:
    GetNetworkInfoInformation(const OstrelAddress& source, const OstrelAddress& destination,
                              const BLOCK& serialNumber, const NetworkInfoInterfaceList& interfaces)
        : FieldsMessage(MessageIds::GetNetworkInfo, MessageHeader::InformationFlag, source, destination,
                        serialNumber, interfaces)
    {}
    // One interface: the field 0x0000FFFF, network kind 1 and the network information.
    GetNetworkInfoInformation(const OstrelAddress& source, const OstrelAddress& destination,
                              const BLOCK& serialNumber, const NetworkInfo& networkInfo)
        : GetNetworkInfoInformation(source, destination, serialNumber, oneInterface(networkInfo))
    {}
    explicit GetNetworkInfoInformation(const ByteVector& bytes)
        : FieldsMessage(bytes)
    {}

    const BLOCK& getSerialNumber() const { return field<0>(); }
    const NetworkInfoInterfaceList& getInterfaces() const { return field<1>(); }
    unsigned short getEntryCount() const { return getInterfaces().getCount(); }
    const NetworkInfoInterface& getEntryAt(unsigned short index) const { return getInterfaces().at(index); }

private:
    static NetworkInfoInterfaceList oneInterface(const NetworkInfo& networkInfo)
    {
        NetworkInfoInterfaceList interfaces;
        interfaces.emplace<NetworkInfoInterface>(NetworkInfoInterface::OwnField,
                                                 NetworkInfoInterface::OwnNetworkKind, networkInfo);
        return interfaces;
    }
};

} // namespace ostrellibrary
