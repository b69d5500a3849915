#pragma once

#include "ostrellibrary/codec/BLOCK.h"
#include "ostrellibrary/codec/NetworkInfo.h"
#include "ostrellibrary/codec/OstrelAddress.h"
#include "ostrellibrary/config/Settings.h"
#include "ostrellibrary/nodes/DiscoverySearch.h"
#include "ostrellibrary/nodes/NodeEventSink.h"
#include "ostrellibrary/nodes/StartupSequence.h"
#include "ostrellibrary/nodes/UnicastRedirection.h"
#include "ostrellibrary/transport/SocketEventSink.h"
#include "ostrellibrary/transport/TcpServer.h"
#include "ostrellibrary/transport/TcpServerEventSink.h"
#include "ostrellibrary/transport/Timer.h"
#include "ostrellibrary/transport/TimerEventSink.h"

#include <boost/asio/io_context.hpp>

#include <memory>
#include <mutex>
#include <vector>

namespace ostrellibrary {

class DiscoInfo;
class MessageHandler;
class Node;
class TcpSocket;
class UdpSocket;

// The node table and discovery engine: one Node per remote device, in the order they were added,
// looked up by the 16-bit node address.
//
// The table listens on the library's UDP socket and on its own TCP server. It searches for devices
// with DiscoInfo broadcasts (with auto-discovery at once, then in a burst 2, 4, 6 and 8 s after the
// start, then every 60 s; without it only the burst), answers other nodes' searches, creates a node
// for every device it hears of and for every connection a device opens, routes what arrives by
// UDP, and reports node events and data messages to the user's MessageHandler.
//
// Everything runs on the library's I/O thread, except getNodes, getPeerSessionNumber and
// getNetworkInfo, which any thread may call.
class Nodes : public NodeEventSink, public SocketEventSink, public TcpServerEventSink, public TimerEventSink
{
public:
    Nodes(boost::asio::io_context& io, MessageHandler& handler, UdpSocket& udpSocket,
          const OstrelAddress& hostAddress, const NetworkInfo& hostNetworkInfo, const BLOCK& hostSerialNumber,
          bool autoDiscovery, const Settings& settings = Settings());
    // Destroys the nodes still in the table without telling the handler.
    virtual ~Nodes();
    Nodes(const Nodes&) = delete;
    Nodes& operator=(const Nodes&) = delete;

    // Draws a host session number, listens on the local address (IPv4 text), starts the UDP socket
    // and the searches. NetworkException when the server cannot listen; nothing else starts then.
    void onStart(const STRING& localAddress);
    // Stops the searches, the UDP socket and the server; initialized nodes are stopped through
    // their sessions (a Goodbye is sent); connections not yet identified are closed and their nodes
    // removed and destroyed.
    void onStop();
    // Removes and destroys every node, telling the handler of each.
    void clear();

    void resetHostSessionNumber();
    unsigned short getHostSessionNumber() const { return _hostSessionNumber; }
    // A search for every node, unless one is under way.
    void searchForAllNodes();
    // Answers a DiscoInfo search addressed to every node or to the host.
    void replyToSearch(const ByteVector& message);
    // A DiscoQuery to one node address, sent to the subnet broadcast address.
    void discoverNode(unsigned short nodeAddress);
    void initializeNode(Node* node, const DiscoInfo& discoInfo);
    void newNodeDiscovered(const DiscoInfo& discoInfo);
    void helloReceived(const ByteVector& message, bool error);
    // A Goodbye by UDP: the node it names is stopped, removed and destroyed, if the Goodbye came
    // from that node's IP address.
    void goodbyeReceived(const ByteVector& message, std::uint32_t senderAddress);
    void sendOurGoodbyes();
    void sendAddressUsed(unsigned short nodeAddress);
    bool shouldNodeBeAdded(const NetworkInfo&) const { return true; }
    void printNodes() const {}

    // NodeEventSink.
    void nodeDiscovered(const ByteVector& message) override;
    void dataMessageReceived(const ByteVector& message) override;
    void routingMessageReceived(const ByteVector& message) override;
    void nodeAdded(unsigned short nodeAddress) override;
    void nodeConnected(unsigned short nodeAddress) override;
    void socketClosed(unsigned short nodeAddress) override;

    // SocketEventSink: datagrams, and the first message of each accepted connection.
    void messageReceived(const ByteVector& message, Socket* socket) override;
    // An accepted connection closed before it was given to a node.
    void socketClosed(Socket* socket) override;
    // TcpServerEventSink.
    void socketAccepted(std::unique_ptr<TcpSocket> socket) override;
    // TimerEventSink: rediscovery.
    void onTimeout(const Timer& timer) override;

    // The first node whose node address is the address's node part; null when there is none.
    Node* getNode(const OstrelAddress& address) const;
    // Appends the node address of every node, in table order. Any thread.
    void getNodes(std::vector<unsigned short>& nodeAddresses) const;
    // The peer session number and the network information of the node of address, or 0 and an
    // empty network information when there is none. Any thread.
    unsigned short getPeerSessionNumber(const OstrelAddress& address) const;
    NetworkInfo getNetworkInfo(const OstrelAddress& address) const;

    const Settings& getSettings() const { return _settings; }
    UnicastRedirection& getUnicastRedirection() { return _unicast; }
    // Accepted connections whose first message has not arrived yet.
    std::size_t getPendingConnectionCount() const { return _pendingSockets.size(); }

private:
    void datagramReceived(const ByteVector& message);
    void firstMessageReceived(const ByteVector& message, TcpSocket& socket);
    std::unique_ptr<TcpSocket> takePendingSocket(const Socket* socket);
    Node* findNode(unsigned short nodeAddress) const;
    Node* firstUninitializedNode() const;
    Node& addNode(std::unique_ptr<Node> node);
    std::unique_ptr<Node> removeNode(const Node* node);

    std::vector<std::unique_ptr<Node>> _nodes;
    // Guards the table against readers on other threads; only the I/O thread changes it.
    mutable std::mutex _tableMutex;
    boost::asio::io_context& _io;
    MessageHandler& _handler;
    UdpSocket& _udpSocket;
    const OstrelAddress& _hostAddress;
    const NetworkInfo& _hostNetworkInfo;
    const BLOCK& _hostSerialNumber;
    unsigned short _hostSessionNumber = 0;
    Settings _settings;
    UnicastRedirection _unicast;
    StartupSequence _startupSequence;
    DiscoverySearch _search;
    TcpServer _server;
    Timer _rediscoveryTimer;
    bool _autoDiscovery;
    std::vector<std::unique_ptr<TcpSocket>> _pendingSockets;
};

} // namespace ostrellibrary
