#include "ostrellibrary/nodes/Nodes.h"

#include "ostrellibrary/codec/OstrelAddressImpl.h"
#include "ostrellibrary/diagnostics/DebugTrace.h"
#include "ostrellibrary/messages/MessageHeader.h"
#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/messages/discovery/DiscoInfo.h"
#include "ostrellibrary/messages/discovery/Goodbye.h"
#include "ostrellibrary/nodes/MessageHandler.h"
#include "ostrellibrary/nodes/Node.h"
#include "ostrellibrary/nodes/NodeMessages.h"
#include "ostrellibrary/nodes/NodeSessionStateClosed.h"
#include "ostrellibrary/transport/TcpSocket.h"
#include "ostrellibrary/transport/UdpSocket.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace ostrellibrary {

Nodes::Nodes(boost::asio::io_context& io, MessageHandler& handler, UdpSocket& udpSocket,
             const OstrelAddress& hostAddress, const NetworkInfo& hostNetworkInfo,
             const BLOCK& hostSerialNumber, bool autoDiscovery, const Settings& settings)
    : _io(io)
    , _handler(handler)
    , _udpSocket(udpSocket)
    , _hostAddress(hostAddress)
    , _hostNetworkInfo(hostNetworkInfo)
    , _hostSerialNumber(hostSerialNumber)
    , _settings(settings)
    , _unicast(udpSocket, hostSerialNumber, hostAddress, hostNetworkInfo)
    , _startupSequence(io, udpSocket, hostAddress, hostNetworkInfo, hostSerialNumber, settings)
    , _search(io, udpSocket, hostAddress, hostNetworkInfo, hostSerialNumber, settings.searchPauseMs)
    , _server(io, settings)
    , _rediscoveryTimer(io)
    , _autoDiscovery(autoDiscovery)
{
    if (_autoDiscovery) {
        _rediscoveryTimer.subscribe(this);
    }
}

Nodes::~Nodes()
{
    _rediscoveryTimer.unsubscribe(this);
    if (_udpSocket.getSink() == this) {
        _udpSocket.unsubscribe(this);
    }
    std::vector<std::unique_ptr<Node>> nodes;
    {
        const std::lock_guard<std::mutex> lock(_tableMutex);
        nodes.swap(_nodes);
    }
    for (const auto& node : nodes) {
        node->unsubscribe(this);
    }
}

void Nodes::onStart(const STRING& localAddress)
{
    resetHostSessionNumber();
    _server.start(this, localAddress);
    _udpSocket.subscribe(this);
    _udpSocket.setNetworkInfo(_hostNetworkInfo);
    _udpSocket.start(localAddress);
    if (_autoDiscovery) {
        searchForAllNodes();
    }
    _startupSequence.run();
    if (!_rediscoveryTimer.isActive()) {
        _rediscoveryTimer.start(_settings.rediscoveryPeriodMs);
    }
}

void Nodes::onStop()
{
    _rediscoveryTimer.stop();
    _startupSequence.stop();
    _search.cancel();
    _udpSocket.stop();
    _udpSocket.unsubscribe(this);
    _server.stop(this);
    for (auto& socket : _pendingSockets) {
        socket->unsubscribe(this);
        socket->stop();
        TcpSocket::retire(std::move(socket));
    }
    _pendingSockets.clear();

    std::vector<std::unique_ptr<Node>> unidentified;
    {
        const std::lock_guard<std::mutex> lock(_tableMutex);
        const auto initialized =
            std::stable_partition(_nodes.begin(), _nodes.end(),
                                  [](const std::unique_ptr<Node>& node) { return node->isInitialized(); });
        std::move(initialized, _nodes.end(), std::back_inserter(unidentified));
        _nodes.erase(initialized, _nodes.end());
    }
    for (const auto& node : _nodes) {
        node->stop(true);
    }
    for (auto& node : unidentified) {
        node->unsubscribe(this);
        node.reset();
    }
}

void Nodes::clear()
{
    std::vector<std::unique_ptr<Node>> nodes;
    {
        const std::lock_guard<std::mutex> lock(_tableMutex);
        nodes.swap(_nodes);
    }
    for (auto& node : nodes) {
        node->unsubscribe(this);
        _handler.nodeRemoved(node->getNodeAddress().getNode());
        node.reset();
    }
}

void Nodes::resetHostSessionNumber()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    _hostSessionNumber = static_cast<unsigned short>(std::rand() & 0xFFFF);
    debugTrace("host session number is %u\n", static_cast<unsigned>(_hostSessionNumber));
}

void Nodes::searchForAllNodes()
{
    _search.run();
}

void Nodes::replyToSearch(const ByteVector& message)
{
    const DiscoInfo search(message);
    const unsigned short hostNode = _hostAddress.getNode();
    const unsigned short destination = search.getDestinationAddress().getNode();
    if (search.getHeader().isInformationMessage() || search.getSourceAddress().getNode() == hostNode ||
        (destination != OstrelAddress::BroadcastNode && destination != hostNode)) {
        return;
    }
    DiscoInfo answer(_hostAddress, search.getSourceAddress(), _hostSerialNumber, _hostNetworkInfo,
                     DiscoInfo::OwnKeepAlivePeriod);
    answer.setInformationFlag(true);
    ByteVector bytes;
    if (NodeMessages::encode(answer, bytes)) {
        _udpSocket.onSendTo(bytes, search.getNetworkInfo().getIpAddress());
    }
}

void Nodes::discoverNode(unsigned short nodeAddress)
{
    const DiscoInfo query(_hostAddress, OstrelAddressImpl(nodeAddress), _hostSerialNumber, _hostNetworkInfo,
                          DiscoInfo::OwnKeepAlivePeriod);
    ByteVector bytes;
    if (NodeMessages::encode(query, bytes)) {
        _udpSocket.onSendTo(bytes, NodeMessages::subnetBroadcastAddress(_hostNetworkInfo));
    }
}

void Nodes::nodeDiscovered(const ByteVector& message)
{
    const DiscoInfo discoInfo(message);
    const unsigned short nodeAddress = discoInfo.getNodeAddress();
    if (nodeAddress == _hostAddress.getNode()) {
        return;
    }
    if (!_autoDiscovery && discoInfo.getDestinationAddress().getNode() != _hostAddress.getNode()) {
        return;
    }
    if (findNode(nodeAddress) == nullptr) {
        if (Node* unidentified = firstUninitializedNode()) {
            initializeNode(unidentified, discoInfo);
        }
    }
    if (Node* node = findNode(nodeAddress)) {
        node->discoInfoReceived(discoInfo);
    } else {
        newNodeDiscovered(discoInfo);
    }
}

void Nodes::initializeNode(Node* node, const DiscoInfo& discoInfo)
{
    if (node->getNodeNetworkInfo().getIpAddress() != discoInfo.getNetworkInfo().getIpAddress()) {
        return;
    }
    node->initialize(discoInfo, _hostSessionNumber);
    node->startKeepAlives();
    const unsigned short source = discoInfo.getSourceAddress().getNode();
    if (source != 0) {
        _handler.nodeConnected(source);
    }
}

void Nodes::newNodeDiscovered(const DiscoInfo& discoInfo)
{
    Node& node = addNode(
        std::make_unique<Node>(_io, _unicast, _hostAddress, _hostNetworkInfo, _hostSerialNumber, _settings));
    node.initialize(discoInfo, _hostSessionNumber);
    node.subscribe(this);
    if (discoInfo.getHeader().isInformationMessage() &&
        discoInfo.getDestinationAddress().getNode() == _hostAddress.getNode()) {
        // The device answers the library's own search: connect to it. A device that searches or
        // announces itself connects by itself.
        node.startSocket();
    }
}

void Nodes::helloReceived(const ByteVector& message, bool error)
{
    if (Node* node = findNode(MessageHeader(message).getSourceAddress().getNode())) {
        node->helloReceived(message, error);
    }
}

void Nodes::goodbyeReceived(const ByteVector& message, std::uint32_t senderAddress)
{
    const unsigned short nodeAddress = Goodbye(message).getNodeAddress();
    Node* leaving = nullptr;
    for (const auto& node : _nodes) {
        if (node->getNodeAddress().getNode() == nodeAddress &&
            node->getNodeNetworkInfo().getIpAddress() == senderAddress) {
            leaving = node.get();
            break;
        }
    }
    if (leaving == nullptr) {
        return;
    }
    leaving->unsubscribe(this);
    leaving->stop(false);
    std::unique_ptr<Node> removed = removeNode(leaving);
    _handler.nodeRemoved(nodeAddress);
}

void Nodes::sendOurGoodbyes()
{
    for (const auto& node : _nodes) {
        node->sendGoodbye();
    }
}

void Nodes::sendAddressUsed(unsigned short)
{
    _unicast.sendAddressUsed();
}

void Nodes::dataMessageReceived(const ByteVector& message)
{
    _handler.dataMessageReceived(message);
}

void Nodes::routingMessageReceived(const ByteVector& message)
{
    const MessageHeader header(message);
    if (header.getMessageId() != MessageIds::GetNetworkInfo || header.isInformationMessage()) {
        return;
    }
    if (Node* node = findNode(header.getSourceAddress().getNode())) {
        node->sendGetNetworkInfoResponse();
    }
}

void Nodes::nodeAdded(unsigned short nodeAddress)
{
    if (nodeAddress != 0) {
        _handler.nodeAdded(nodeAddress);
    }
}

void Nodes::nodeConnected(unsigned short nodeAddress)
{
    if (nodeAddress != 0) {
        _handler.nodeConnected(nodeAddress);
    }
}

void Nodes::socketClosed(unsigned short nodeAddress)
{
    if (nodeAddress != 0) {
        _handler.socketClosed(nodeAddress);
    }
}

void Nodes::messageReceived(const ByteVector& message, Socket* socket)
{
    if (socket == &_udpSocket) {
        datagramReceived(message);
    } else {
        firstMessageReceived(message, static_cast<TcpSocket&>(*socket));
    }
}

void Nodes::datagramReceived(const ByteVector& message)
{
    const MessageHeader header(message);
    const unsigned short id = header.getMessageId();
    if (header.isErrorMessage()) {
        if (id == MessageIds::Hello) {
            helloReceived(message, true);
        }
        return;
    }
    switch (id) {
    case MessageIds::Hello:
        helloReceived(message, false);
        return;
    case MessageIds::Goodbye:
        goodbyeReceived(message, _udpSocket.getSenderIPAddress());
        return;
    case MessageIds::DiscoInfo:
        nodeDiscovered(message);
        replyToSearch(message);
        return;
    default:
        break;
    }
    if (Node* node = findNode(header.getSourceAddress().getNode())) {
        node->peerKeepAliveReceived(DiscoInfo::OwnKeepAlivePeriod, false);
    }
    const unsigned short destination = header.getDestinationAddress().getNode();
    if (destination == _hostAddress.getNode() || destination == OstrelAddress::BroadcastNode) {
        _handler.dataMessageReceived(message);
    }
}

void Nodes::firstMessageReceived(const ByteVector& message, TcpSocket& socket)
{
    // A message that does not decode ends the connection (the socket closes it).
    const MessageHeader header(message);
    std::unique_ptr<TcpSocket> accepted = takePendingSocket(&socket);
    if (!accepted) {
        return;
    }
    accepted->unsubscribe(this);
    const unsigned short nodeAddress = header.getSourceAddress().getNode();
    Node* node = findNode(nodeAddress);
    if (node == nullptr) {
        // A device not known yet: its node is identified later by its DiscoInfo.
        Node& added = addNode(std::make_unique<Node>(std::move(accepted), _unicast, _hostAddress,
                                                     _hostNetworkInfo, _hostSerialNumber, _settings));
        added.setHostSessionNumber(_hostSessionNumber);
        added.subscribe(this);
        added.acceptSocket();
        added.messageReceived(message, &socket);
    } else if (node->isInitialized()) {
        // A known device connected again: the new connection replaces the old one, and the session
        // starts afresh on it.
        node->uninitialize();
        node->replaceSocket(std::move(accepted));
        node->setHostSessionNumber(_hostSessionNumber);
        node->setState(NodeSessionStateClosed::instance(), false);
        node->acceptSocket();
        node->messageReceived(message, &socket);
    } else {
        debugTrace("Connection from node %u closed: a connection of it is not identified yet\n",
                   static_cast<unsigned>(nodeAddress));
        accepted->stop();
        TcpSocket::retire(std::move(accepted));
    }
}

void Nodes::socketClosed(Socket* socket)
{
    if (std::unique_ptr<TcpSocket> closed = takePendingSocket(socket)) {
        closed->unsubscribe(this);
        TcpSocket::retire(std::move(closed));
    }
}

void Nodes::socketAccepted(std::unique_ptr<TcpSocket> socket)
{
    TcpSocket& accepted = *socket;
    accepted.subscribe(this);
    _pendingSockets.push_back(std::move(socket));
    accepted.accept();
}

void Nodes::onTimeout(const Timer& timer)
{
    if (&timer == &_rediscoveryTimer) {
        searchForAllNodes();
    }
}

Node* Nodes::getNode(const OstrelAddress& address) const
{
    return findNode(address.getNode());
}

void Nodes::getNodes(std::vector<unsigned short>& nodeAddresses) const
{
    const std::lock_guard<std::mutex> lock(_tableMutex);
    for (const auto& node : _nodes) {
        nodeAddresses.push_back(node->getNodeAddress().getNode());
    }
}

unsigned short Nodes::getPeerSessionNumber(const OstrelAddress& address) const
{
    const std::lock_guard<std::mutex> lock(_tableMutex);
    const Node* node = findNode(address.getNode());
    return node != nullptr ? node->readPeerSessionNumber() : 0;
}

NetworkInfo Nodes::getNetworkInfo(const OstrelAddress& address) const
{
    const std::lock_guard<std::mutex> lock(_tableMutex);
    const Node* node = findNode(address.getNode());
    return node != nullptr ? node->getNodeNetworkInfo() : NetworkInfo();
}

std::unique_ptr<TcpSocket> Nodes::takePendingSocket(const Socket* socket)
{
    const auto found =
        std::find_if(_pendingSockets.begin(), _pendingSockets.end(),
                     [socket](const std::unique_ptr<TcpSocket>& pending) { return pending.get() == socket; });
    if (found == _pendingSockets.end()) {
        return nullptr;
    }
    std::unique_ptr<TcpSocket> taken = std::move(*found);
    _pendingSockets.erase(found);
    return taken;
}

Node* Nodes::findNode(unsigned short nodeAddress) const
{
    for (const auto& node : _nodes) {
        if (node->getNodeAddress().getNode() == nodeAddress) {
            return node.get();
        }
    }
    return nullptr;
}

Node* Nodes::firstUninitializedNode() const
{
    for (const auto& node : _nodes) {
        if (!node->isInitialized()) {
            return node.get();
        }
    }
    return nullptr;
}

Node& Nodes::addNode(std::unique_ptr<Node> node)
{
    Node& added = *node;
    const std::lock_guard<std::mutex> lock(_tableMutex);
    _nodes.push_back(std::move(node));
    return added;
}

std::unique_ptr<Node> Nodes::removeNode(const Node* node)
{
    const std::lock_guard<std::mutex> lock(_tableMutex);
    const auto found = std::find_if(_nodes.begin(), _nodes.end(), [node](const std::unique_ptr<Node>& entry) {
        return entry.get() == node;
    });
    if (found == _nodes.end()) {
        return nullptr;
    }
    std::unique_ptr<Node> removed = std::move(*found);
    _nodes.erase(found);
    return removed;
}

} // namespace ostrellibrary
