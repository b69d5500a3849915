#pragma once

#include "LoopbackSupport.h"

#include "ostrellibrary/codec/BLOCK.h"
#include "ostrellibrary/codec/NetworkInfo.h"
#include "ostrellibrary/codec/OstrelAddressImpl.h"
#include "ostrellibrary/consumer/AppConsumer.h"
#include "ostrellibrary/nodes/Node.h"
#include "ostrellibrary/nodes/Nodes.h"
#include "ostrellibrary/transport/UdpSocket.h"

namespace OstrelTest {

// One library instance as its user sets it up: an I/O thread, the UDP socket, the node table and
// an application consumer, with a recording message handler. It stops and comes down in the
// user's order when destroyed.
class HostStack
{
public:
    static constexpr unsigned short HostNode = 0x0001;

    HostStack(const ostrellibrary::Settings& settings, bool autoDiscovery = true,
              const std::string& ipAddress = "127.0.0.1", unsigned short hostNode = HostNode);
    ~HostStack();

    // Starts the node table on the host's address, on the I/O thread.
    void start();
    // The node of a node address, looked up on the I/O thread; null when there is none.
    ostrellibrary::Node* node(unsigned short nodeAddress);
    std::vector<unsigned short> nodeAddresses() { return consumer->getNodeAddresses(); }

    IoThread io;
    std::string ipAddress;
    ostrellibrary::OstrelAddressImpl hostAddress;
    ostrellibrary::NetworkInfo hostNetworkInfo;
    ostrellibrary::BLOCK hostSerialNumber{ostrellibrary::ByteVector{0x05, 0x0E, 0x77}};
    RecordingHandler handler;
    std::unique_ptr<ostrellibrary::UdpSocket> udpSocket;
    std::unique_ptr<ostrellibrary::Nodes> nodes;
    std::unique_ptr<ostrellibrary::AppConsumer> consumer;
};

} // namespace OstrelTest
