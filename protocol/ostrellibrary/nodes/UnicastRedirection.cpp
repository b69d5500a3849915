#include "ostrellibrary/nodes/UnicastRedirection.h"

#include "ostrellibrary/codec/Exception.h"
#include "ostrellibrary/messages/attributes/GetAttributes.h"
#include "ostrellibrary/messages/discovery/AddressUsed.h"
#include "ostrellibrary/messages/discovery/DiscoInfo.h"
#include "ostrellibrary/messages/discovery/GetNetworkInfo.h"
#include "ostrellibrary/messages/discovery/RequestAddress.h"
#include "ostrellibrary/messages/objecttree/GetVDList.h"
#include "ostrellibrary/nodes/NodeMessages.h"
#include "ostrellibrary/transport/UdpSocket.h"

namespace ostrellibrary {

UnicastRedirection::UnicastRedirection(UdpSocket& socket, const BLOCK& hostSerialNumber,
                                       const OstrelAddress& hostAddress, const NetworkInfo& hostNetworkInfo)
    : _socket(socket)
    , _hostSerialNumber(hostSerialNumber)
    , _hostAddress(hostAddress)
    , _hostNetworkInfo(hostNetworkInfo)
    , _subnetBroadcast(NodeMessages::subnetBroadcastAddress(hostNetworkInfo))
{}

void UnicastRedirection::sendDiscoInfo(unsigned short nodeAddress, std::uint32_t address)
{
    send(DiscoInfo(_hostAddress, OstrelAddressImpl(nodeAddress), _hostSerialNumber, _hostNetworkInfo,
                   DiscoInfo::OwnKeepAlivePeriod),
         address);
}

void UnicastRedirection::sendGetNetworkInfo(unsigned short nodeAddress, const BLOCK& serialNumber,
                                            std::uint32_t address)
{
    send(GetNetworkInfo(_hostAddress, OstrelAddressImpl(nodeAddress), serialNumber), address);
}

void UnicastRedirection::sendRequestAddress(unsigned short nodeAddress)
{
    ByteVector bytes;
    if (NodeMessages::encode(
            RequestAddress(_hostAddress, OstrelAddressImpl(OstrelAddress::BroadcastNode), nodeAddress),
            bytes)) {
        _socket.onSend(bytes);
    }
}

void UnicastRedirection::sendAddressUsed()
{
    ByteVector bytes;
    if (NodeMessages::encode(AddressUsed(_hostAddress, OstrelAddressImpl(OstrelAddress::BroadcastNode)),
                             bytes)) {
        _socket.onSend(bytes);
    }
}

void UnicastRedirection::sendMsgBuffer(const ByteVector& bytes, std::uint32_t address)
{
    _socket.onSendTo(bytes, address != 0 ? address : _subnetBroadcast);
}

void UnicastRedirection::sendGetAttributes(const OstrelAddress& destination, std::uint32_t address)
{
    send(GetAttributes(_hostAddress, destination, NodeMessages::idRange(0, 22)), address);
}

void UnicastRedirection::getAttributes(const OstrelAddress& destination, std::uint32_t address)
{
    send(GetAttributes(_hostAddress, destination, NodeMessages::idRange(0, 2)), address);
}

void UnicastRedirection::sendGetVDList(const OstrelAddress& destination, std::uint32_t address)
{
    send(GetVDList(_hostAddress, destination, STRING()), address);
}

void UnicastRedirection::sendUdp(const ByteVector& bytes, std::uint32_t address)
{
    _socket.onSendTo(bytes, address);
}

void UnicastRedirection::send(const OstrelMessage& message, std::uint32_t address)
{
    ByteVector bytes;
    if (NodeMessages::encode(message, bytes)) {
        sendMsgBuffer(bytes, address);
    }
}

} // namespace ostrellibrary
