#include "ostrellibrary/nodes/Node.h"

#include "ostrellibrary/diagnostics/DebugTrace.h"
#include "ostrellibrary/messages/MessageHeader.h"
#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/messages/attributes/GetAttributes.h"
#include "ostrellibrary/messages/attributes/MultiSVGetAttributes.h"
#include "ostrellibrary/messages/attributes/MultiSVSetAttributes.h"
#include "ostrellibrary/messages/attributes/SetAttributes.h"
#include "ostrellibrary/messages/discovery/DiscoInfo.h"
#include "ostrellibrary/messages/discovery/GetNetworkInfo.h"
#include "ostrellibrary/messages/discovery/Goodbye.h"
#include "ostrellibrary/messages/discovery/Hello.h"
#include "ostrellibrary/messages/discovery/Locate.h"
#include "ostrellibrary/messages/discovery/SetAddress.h"
#include "ostrellibrary/messages/eventlog/RequestEventLog.h"
#include "ostrellibrary/messages/eventlog/UnSubscribeEventLog.h"
#include "ostrellibrary/messages/objecttree/DescribeVD.h"
#include "ostrellibrary/messages/objecttree/GetObjectList.h"
#include "ostrellibrary/messages/objecttree/GetSVList.h"
#include "ostrellibrary/messages/objecttree/GetVDList.h"
#include "ostrellibrary/messages/subscription/MultiSVSubscribe.h"
#include "ostrellibrary/messages/subscription/MultiSVSubscribePercent.h"
#include "ostrellibrary/messages/subscription/MultiSVSubscribeString.h"
#include "ostrellibrary/messages/subscription/MultiSVUnSubscribe.h"
#include "ostrellibrary/messages/subscription/SVSubscribeAll.h"
#include "ostrellibrary/messages/subscription/SVUnSubscribeAll.h"
#include "ostrellibrary/messages/values/MultiObjectSVSet.h"
#include "ostrellibrary/messages/values/MultiSVGet.h"
#include "ostrellibrary/messages/values/MultiSVGetPercent.h"
#include "ostrellibrary/messages/values/MultiSVGetValueString.h"
#include "ostrellibrary/messages/values/MultiSVSet.h"
#include "ostrellibrary/messages/values/MultiSVSetPercent.h"
#include "ostrellibrary/messages/venue/GetVenueTable.h"
#include "ostrellibrary/messages/venue/RecallMsg.h"
#include "ostrellibrary/messages/venue/SetVenueTable.h"
#include "ostrellibrary/messages/venue/Store.h"
#include "ostrellibrary/messages/venue/VenueTable.h"
#include "ostrellibrary/nodes/NodeEventSink.h"
#include "ostrellibrary/nodes/NodeMessages.h"
#include "ostrellibrary/nodes/NodeSessionStateClosed.h"
#include "ostrellibrary/nodes/UnicastRedirection.h"
#include "ostrellibrary/transport/Ipv4.h"
#include "ostrellibrary/transport/TcpSocket.h"
#include "ostrellibrary/values/SVIDValue.h"
#include "ostrellibrary/values/StoreID.h"
#include "ostrellibrary/values/TypedValueAppender.h"
#include "ostrellibrary/values/VenueRecallAction.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace ostrellibrary {

namespace {

// What a subscription to every SV asks for, as the node sends it.
constexpr ChangeType ChangeTypeOnChange = 5;
constexpr ChangeType ChangeTypeDefault = 1;
constexpr unsigned short SubscribeAllRate = 50;

// The attribute ids a per-SV attribute query asks for.
SVValueList svAttributeIds()
{
    SVValueList ids = NodeMessages::idRange(0, 7);
    ids.emplace<BaseValueGroup>(10);
    return ids;
}

std::uint32_t parseAddressText(const STRING& text)
{
    std::uint32_t address = 0;
    if (!parseDottedIpv4(text, address)) {
        throw std::out_of_range("Address text of fewer than four parts: " + text.str());
    }
    return address;
}

// The venue recall mappings a venue table travels as; none for a recall data type without a wire
// form.
std::optional<VenueRecallMappings> venueRecallMappings(const VenueTable& table)
{
    const DataType type = table.getRecallDataType();
    const bool numeric = VenueRecallMappings::isNumeric(type);
    if (!numeric && !VenueRecallMappings::isNamed(type)) {
        debugTrace("Venue table of recall data type %u not sent\n", static_cast<unsigned>(type));
        return std::nullopt;
    }
    VenueRecallMappings mappings(type);
    for (const auto& [venueRecallId, actions] : table.getVenueRecallMap()) {
        LocalActionList list;
        for (const LocalAction& action : actions) {
            const auto code = static_cast<unsigned char>(action.localAction);
            if (numeric) {
                list.emplace<VenueRecallAction<unsigned short>>(action.localRecallId, action.vdId, code);
            } else {
                list.emplace<VenueRecallActionString>(action.localRecallString, action.vdId, code);
            }
        }
        mappings.add(venueRecallId, list);
    }
    return mappings;
}

// One record per entry of the first list, paired with the entry at the same index of the second;
// none when the second list is shorter.
template <class Record, class List, class First, class Second>
std::optional<List> pairUp(const First& first, const Second& second, const char* operation)
{
    if (second.size() < first.size()) {
        debugTrace("%s: %zu entries but only %zu to pair them with; nothing sent\n", operation, first.size(),
                   second.size());
        return std::nullopt;
    }
    List list;
    for (std::size_t i = 0; i < first.size(); ++i) {
        list.template emplace<Record>(first[i], second[i]);
    }
    return list;
}

} // namespace

Node::Node(boost::asio::io_context& io, UnicastRedirection& unicast, const OstrelAddress& hostAddress,
           const NetworkInfo& hostNetworkInfo, const BLOCK& hostSerialNumber, const Settings& settings)
    : Node(std::make_unique<TcpSocket>(io, settings), io, unicast, hostAddress, hostNetworkInfo,
           hostSerialNumber, settings)
{}

Node::Node(std::unique_ptr<TcpSocket> accepted, UnicastRedirection& unicast, const OstrelAddress& hostAddress,
           const NetworkInfo& hostNetworkInfo, const BLOCK& hostSerialNumber, const Settings& settings)
    : Node(std::move(accepted), accepted->getIoContext(), unicast, hostAddress, hostNetworkInfo,
           hostSerialNumber, settings)
{
    NetworkInfo networkInfo;
    networkInfo.setIpAddress(_socket->getIPAddress());
    setNodeNetworkInfo(networkInfo);
}

Node::Node(std::unique_ptr<TcpSocket>&& socket, boost::asio::io_context& io, UnicastRedirection& unicast,
           const OstrelAddress& hostAddress, const NetworkInfo& hostNetworkInfo,
           const BLOCK& hostSerialNumber, const Settings& settings)
    : _hostAddress(hostAddress)
    , _hostNetworkInfo(hostNetworkInfo)
    , _hostSerialNumber(hostSerialNumber)
    , _unicast(unicast)
    , _socket(std::move(socket))
    , _peerTimer(io)
    , _keepAliveTimer(io)
    , _state(NodeSessionState::instance())
    , _peerTimeoutMs(settings.peerTimeoutMs)
{
    _socket->subscribe(this);
}

Node::~Node()
{
    stopKeepAlives();
    _socket->unsubscribe(this);
    if (_replacedSocket) {
        _replacedSocket->unsubscribe(this);
    }
}

void Node::initialize(const DiscoInfo& discoInfo, unsigned short hostSessionNumber)
{
    setNodeNetworkInfo(discoInfo.getNetworkInfo());
    {
        const std::lock_guard<std::mutex> lock(_identityMutex);
        _nodeAddress = OstrelAddressImpl(discoInfo.getNodeAddress());
    }
    _serialNumber = discoInfo.getSerialNumber();
    _cost = discoInfo.getCost();
    _maxMessageSize = discoInfo.getMaxMessageSize();
    _keepAlivePeriod = discoInfo.getKeepAlivePeriod();
    _hostSessionNumber = hostSessionNumber;
    _initialized = true;
}

void Node::uninitialize()
{
    _initialized = false;
    _hostSessionNumber = 0;
    _keepAlivePeriod = 0;
    _maxMessageSize = 0;
    _cost = 0;
    _serialNumber.set(ByteVector(_serialNumber.getByteCount(), 0));
    {
        const std::lock_guard<std::mutex> lock(_identityMutex);
        _nodeAddress = OstrelAddressImpl();
    }
    setNodeNetworkInfo(NetworkInfo());
}

void Node::startSocket()
{
    _socket->start(ipv4ToText(nodeIpAddress()));
}

void Node::acceptSocket()
{
    _socket->accept();
    _connected = true;
}

void Node::replaceSocket(std::unique_ptr<TcpSocket> socket)
{
    if (_replacedSocket) {
        _replacedSocket->unsubscribe(this);
        TcpSocket::retire(std::move(_replacedSocket));
    }
    _replacedSocket = std::move(_socket);
    _socket = std::move(socket);
    _socket->subscribe(this);
    NetworkInfo networkInfo = _nodeNetworkInfo;
    networkInfo.setIpAddress(_socket->getIPAddress());
    setNodeNetworkInfo(networkInfo);
    _replacedSocket->stop();
}

void Node::stop(bool throughSession)
{
    stopKeepAlives();
    if (throughSession) {
        _state->onStop(this);
    } else {
        setState(NodeSessionStateClosed::instance(), false);
    }
    _socket->stop();
}

void Node::messageReceived(const ByteVector& message, Socket*)
{
    const MessageHeader header(message);
    const unsigned short id = header.getMessageId();
    if (header.isErrorMessage()) {
        if (id == MessageIds::Hello) {
            helloReceived(message, true);
        }
        return;
    }
    if (id == MessageIds::Hello) {
        _state->onHello(this, message);
    } else if (id == MessageIds::Goodbye) {
        _state->onGoodbye(this);
    } else {
        _state->onDataMessage(this, message);
    }
}

void Node::socketConnected(Socket* socket)
{
    if (!isCurrentSocket(socket)) {
        if (_replacedSocket) {
            _replacedSocket->stop();
        }
        debugTrace("Node::socketStarted() (old/connected)\n");
        return;
    }
    if (!_initialized) {
        return;
    }
    _connected = true;
    _state->onStart(this);
    startKeepAlives();
    if (_sink != nullptr) {
        _sink->nodeConnected(_nodeAddress.getNode());
    }
}

void Node::socketRejected(Socket* socket)
{
    if (!isCurrentSocket(socket)) {
        debugTrace("Node::socketRejected() (old/connected)\n");
        return;
    }
    if (_initialized && _sink != nullptr) {
        _sink->nodeAdded(_nodeAddress.getNode());
    }
}

void Node::socketClosed(Socket* socket)
{
    if (!isCurrentSocket(socket)) {
        if (_replacedSocket && socket == _replacedSocket.get()) {
            _replacedSocket->unsubscribe(this);
            TcpSocket::retire(std::move(_replacedSocket));
        }
        return;
    }
    _connected = false;
    if (_sink != nullptr) {
        _sink->socketClosed(_nodeAddress.getNode());
    }
}

void Node::onTimeout(const Timer& timer)
{
    if (&timer == &_keepAliveTimer) {
        sendDiscoInfo(true);
        return;
    }
    if (&timer != &_peerTimer) {
        return;
    }
    debugTrace("Node %u failed Keep Alive !\n", static_cast<unsigned>(_nodeAddress.getNode()));
    _state->onTimeout(this);
    stopKeepAlives();
    setState(NodeSessionStateClosed::instance(), false);
    _socket->stop();
}

void Node::setState(NodeSessionState* state, bool trace)
{
    if (trace) {
        debugTrace("Node %u changed session state from %s to %s\n",
                   static_cast<unsigned>(_nodeAddress.getNode()), _state->getName().c_str(),
                   state->getName().c_str());
    }
    _state = state;
}

void Node::sendHello(bool information)
{
    Hello hello(_hostAddress, _nodeAddress, _hostSessionNumber, Hello::OwnFlagMask);
    hello.setInformationFlag(information);
    sendThroughSession(hello);
}

void Node::sendGoodbye()
{
    Goodbye goodbye(_hostAddress, _nodeAddress, _hostAddress.getNode());
    sendThroughSession(goodbye);
}

void Node::sendDiscoInfo(bool information)
{
    DiscoInfo discoInfo(_hostAddress, _nodeAddress, _hostSerialNumber, _hostNetworkInfo,
                        DiscoInfo::OwnKeepAlivePeriod);
    discoInfo.setInformationFlag(information);
    sendThroughSession(discoInfo);
}

void Node::sendErrorMessage() {}

void Node::onSend(OstrelMessage& message)
{
    message.setFlags(message.getFlags() | MessageHeader::ReliableFlag);
    ByteVector bytes;
    if (NodeMessages::encode(message, bytes)) {
        _socket->onSend(bytes);
    }
}

bool Node::matchesHostSessionNumber(unsigned short number) const
{
    return number == _hostSessionNumber;
}

void Node::replaceSession(const ByteVector& hello)
{
    const unsigned short number = Hello(hello).getSessionNumber();
    const std::lock_guard<std::mutex> lock(_identityMutex);
    _peerSessionNumber = number;
}

unsigned short Node::getPeerSessionNumber() const
{
    return _peerSessionNumber;
}

void Node::dataMessageReceived(const ByteVector& message)
{
    const unsigned short id = MessageHeader(message).getMessageId();
    if (_sink == nullptr) {
        return;
    }
    if (id == MessageIds::DiscoInfo) {
        _sink->nodeDiscovered(message);
    } else if (id == MessageIds::GetNetworkInfo) {
        _sink->routingMessageReceived(message);
    } else {
        if (_peerTimer.isActive()) {
            _peerTimer.restart();
        }
        _sink->dataMessageReceived(message);
    }
}

void Node::goodbyeReceived()
{
    stopKeepAlives();
    setState(NodeSessionStateClosed::instance(), false);
    _socket->stop();
}

void Node::startKeepAlives()
{
    if (_keepAlivesRunning) {
        return;
    }
    _keepAlivesRunning = true;
    _keepAliveTimer.subscribe(this);
    if (!_keepAliveTimer.isActive()) {
        _keepAliveTimer.start(std::max(_keepAlivePeriod, MinKeepAlivePeriod));
    }
    _peerTimer.subscribe(this);
    if (!_peerTimer.isActive()) {
        _peerTimer.start(_peerTimeoutMs);
    }
}

void Node::stopKeepAlives()
{
    if (!_keepAlivesRunning) {
        return;
    }
    _keepAlivesRunning = false;
    _peerTimer.stop();
    _peerTimer.unsubscribe(this);
    _keepAliveTimer.stop();
    _keepAliveTimer.unsubscribe(this);
}

void Node::peerKeepAliveReceived(unsigned short period, bool hasPeriod)
{
    if (_peerTimer.isActive()) {
        _peerTimer.restart();
    }
    if (!hasPeriod || period == _keepAlivePeriod) {
        return;
    }
    _keepAlivePeriod =
        period > MinKeepAlivePeriod + 499 ? static_cast<unsigned short>(period - 500) : MinKeepAlivePeriod;
    if (_keepAliveTimer.isActive()) {
        _keepAliveTimer.restart(_keepAlivePeriod);
    }
}

void Node::discoInfoReceived(const DiscoInfo& discoInfo)
{
    peerKeepAliveReceived(discoInfo.getKeepAlivePeriod(), true);
    if (!_connected) {
        initialize(discoInfo, _hostSessionNumber);
        startSocket();
    }
}

void Node::helloReceived(const ByteVector& hello, bool error)
{
    if (!error) {
        _state->onHello(this, hello);
        return;
    }
    consumeSVValues(MessageHeader(hello).getSourceAddress(), {});
}

OstrelAddressImpl Node::getNodeAddress() const
{
    const std::lock_guard<std::mutex> lock(_identityMutex);
    return _nodeAddress;
}

NetworkInfo Node::getNodeNetworkInfo() const
{
    const std::lock_guard<std::mutex> lock(_identityMutex);
    return _nodeNetworkInfo;
}

unsigned short Node::readPeerSessionNumber() const
{
    const std::lock_guard<std::mutex> lock(_identityMutex);
    return _peerSessionNumber;
}

void Node::setNodeNetworkInfo(const NetworkInfo& networkInfo)
{
    const std::lock_guard<std::mutex> lock(_identityMutex);
    _nodeNetworkInfo = networkInfo;
}

bool Node::isCurrentSocket(const Socket* socket) const
{
    return socket == _socket.get();
}

void Node::sendThroughSession(OstrelMessage& message)
{
    _state->onSend(this, message);
}

void Node::sendThroughSessionOrUdp(OstrelMessage& message, std::uint32_t address)
{
    if (_connected) {
        sendThroughSession(message);
    } else {
        sendByUdp(message, address);
    }
}

void Node::sendByUdp(const OstrelMessage& message, std::uint32_t address)
{
    ByteVector bytes;
    if (NodeMessages::encode(message, bytes)) {
        _unicast.sendMsgBuffer(bytes, address);
    }
}

void Node::sendSensorDatagram(OstrelMessage& message)
{
    Flags flags = message.getFlags() & ~Flags{MessageHeader::ReliableFlag};
    if (_peerSessionNumber != 0) {
        message.setSessionNumber(_peerSessionNumber);
        flags |= MessageHeader::SessionNumberFlag;
    }
    message.setFlags(flags);
    ByteVector bytes;
    if (NodeMessages::encode(message, bytes)) {
        _unicast.sendUdp(bytes, nodeIpAddress());
    }
}

// Session messages of the node itself.

void Node::sendGetNetworkInfoResponse()
{
    GetNetworkInfoInformation response(_hostAddress, _nodeAddress, _hostSerialNumber, _hostNetworkInfo);
    sendThroughSession(response);
}

void Node::consumeSVValues(const OstrelAddress& address, const std::vector<unsigned short>& svIds)
{
    MultiSVGet request(_hostAddress, address, NodeMessages::idList(svIds));
    sendThroughSession(request);
}

// Subscriptions, event log, locate, address and virtual devices.

void Node::sendSubscribeEventLog(Category category)
{
    SubscribeEventLog request(_hostAddress, _nodeAddress, SubscribeEventLog::OwnWord, category);
    sendThroughSession(request);
}

void Node::sendUnSubscribeEventLog(Category category)
{
    UnSubscribeEventLog request(_hostAddress, _nodeAddress, category);
    sendThroughSession(request);
}

void Node::sendRequestEventLogInfo()
{
    RequestEventLog request(_hostAddress, _nodeAddress);
    sendThroughSession(request);
}

void Node::sendRequestEventLogInfo(const EventLogList& events)
{
    RequestEventLogInformation information(_hostAddress, _nodeAddress, events);
    sendThroughSession(information);
}

void Node::svSubscribeAll(const OstrelAddress& subscriber, const OstrelAddress& publisher, bool initialUpdate,
                          bool onChange)
{
    SVSubscribeAll request(subscriber, publisher, subscriber,
                           onChange ? ChangeTypeOnChange : ChangeTypeDefault, SubscribeAllRate,
                           initialUpdate ? SVSubscribeAll::InitialUpdateFlag : 0);
    sendThroughSession(request);
}

void Node::svUnSubscribeAll(const OstrelAddress& subscriber, const OstrelAddress& publisher)
{
    SVUnSubscribeAll request(subscriber, publisher, _hostAddress, ChangeTypeDefault);
    sendThroughSession(request);
}

namespace {

SubscriptionList subscriptions(const OstrelAddress& subscriber, const std::vector<unsigned short>& svIds,
                               std::uint32_t rate)
{
    SubscriptionList list;
    for (unsigned short svId : svIds) {
        list.emplace<SubscriptionInfo>(svId, 0, OstrelAddressImpl(subscriber), svId, 0, 0,
                                       static_cast<unsigned short>(rate));
    }
    return list;
}

ShortSubscriptionList shortSubscriptions(const std::vector<unsigned short>& svIds)
{
    ShortSubscriptionList list;
    for (unsigned short svId : svIds) {
        list.emplace<ShortSubscriptionInfo>(svId, svId);
    }
    return list;
}

} // namespace

void Node::svSubscribe(const OstrelAddress& subscriber, const OstrelAddress& publisher,
                       const std::vector<unsigned short>& svIds, std::uint32_t rate)
{
    MultiSVSubscribe request(subscriber, publisher, subscriptions(subscriber, svIds, rate));
    sendThroughSession(request);
}

void Node::svSubscribePercent(const OstrelAddress& subscriber, const OstrelAddress& publisher,
                              const std::vector<unsigned short>& svIds, std::uint32_t rate)
{
    MultiSVSubscribePercent request(subscriber, publisher, subscriptions(subscriber, svIds, rate));
    sendThroughSession(request);
}

void Node::svUnSubscribe(const OstrelAddress& subscriber, const OstrelAddress& publisher,
                         const std::vector<unsigned short>& svIds)
{
    MultiSVUnSubscribe request(subscriber, publisher, subscriber, shortSubscriptions(svIds));
    sendThroughSession(request);
}

void Node::svSubscribeString(const OstrelAddress& subscriber, const OstrelAddress& publisher,
                             const std::vector<unsigned short>& svIds)
{
    MultiSVSubscribeString request(subscriber, publisher, subscriber, shortSubscriptions(svIds));
    sendThroughSession(request);
}

void Node::locate(const OstrelAddress& address, int time)
{
    Locate request(_hostAddress, address, static_cast<unsigned short>(time), _serialNumber);
    sendThroughSession(request);
}

void Node::setPeerAddress(unsigned short newNodeAddress, const STRING& ipAddress, const STRING& subnetMask,
                          const STRING& gateway)
{
    NetworkInfo networkInfo = _nodeNetworkInfo;
    networkInfo.setDhcp(false);
    networkInfo.setIpAddress(parseAddressText(ipAddress));
    networkInfo.setSubnetMask(parseAddressText(subnetMask));
    networkInfo.setIpGateway(parseAddressText(gateway));
    doSetPeerAddress(newNodeAddress, networkInfo);
}

void Node::setPeerAddressWithDHCP(unsigned short newNodeAddress)
{
    doSetPeerAddress(newNodeAddress, NetworkInfo(true, 0, 0, 0));
}

void Node::doSetPeerAddress(unsigned short newNodeAddress, const NetworkInfo& networkInfo)
{
    SetAddress request(_hostAddress, _nodeAddress, _serialNumber, newNodeAddress, networkInfo);
    sendThroughSessionOrUdp(request, nodeIpAddress());
}

void Node::getVirtualDevices()
{
    if (!_connected) {
        _unicast.sendGetVDList(_nodeAddress, nodeIpAddress());
        return;
    }
    GetVDList request(_hostAddress, _nodeAddress, STRING());
    sendThroughSession(request);
}

void Node::provideVirtualDevices(const OstrelAddress& address, const std::vector<unsigned char>& vdAddresses,
                                 const std::vector<unsigned short>& classIds)
{
    if (const auto vds = pairUp<VDInfo, VDList>(vdAddresses, classIds, "provideVirtualDevices")) {
        GetVDListInformation information(_hostAddress, address, STRING(), *vds);
        sendThroughSessionOrUdp(information, 0);
    }
}

// Requests about the device's object tree, attributes and values.

void Node::describeVirtualDevice(const OstrelAddress& address)
{
    DescribeVD request(_hostAddress, address, 0,
                       DataTypeValue<BaseDataTypeValue>(StoreID<STRING>(DataType::String, STRING())),
                       STRING(), 0);
    sendThroughSession(request);
}

void Node::getObjects(const OstrelAddress& address)
{
    GetObjectList request(_hostAddress, address);
    sendThroughSession(request);
}

void Node::getStateVariables(const OstrelAddress& address)
{
    GetSVList request(_hostAddress, address);
    sendThroughSession(request);
}

void Node::getNodeManagerAttributes()
{
    if (!_connected) {
        _unicast.sendGetAttributes(_nodeAddress, nodeIpAddress());
        return;
    }
    GetAttributes request(_hostAddress, _nodeAddress, NodeMessages::idRange(0, 23));
    sendThroughSession(request);
}

void Node::getAttributes(const OstrelAddress& address)
{
    if (!_connected) {
        _unicast.getAttributes(address, nodeIpAddress());
        return;
    }
    GetAttributes request(_hostAddress, address, NodeMessages::idRange(0, 2));
    sendThroughSession(request);
}

void Node::getAttributes(const OstrelAddress& address, unsigned short svId)
{
    getAttributes(address, std::vector<unsigned short>{svId});
}

void Node::getAttributes(const OstrelAddress& address, const std::vector<unsigned short>& svIds)
{
    const SVValueList attributeIds = svAttributeIds();
    SVAttributeCollection collection;
    const std::size_t count = svIds.size() % 0x10000;
    for (std::size_t i = 0; i < count; ++i) {
        collection.add(svIds[i], attributeIds);
    }
    MultiSVGetAttributes request(_hostAddress, address, collection);
    sendThroughSession(request);
}

void Node::consumeSVValue(const OstrelAddress& address, unsigned short svId)
{
    consumeSVValues(address, {svId});
}

// Answers to the device.

void Node::provideObjects(const OstrelAddress& address, const std::vector<std::uint32_t>& objects,
                          const std::vector<unsigned short>& classIds)
{
    if (const auto list = pairUp<ObjectListInfo, ObjectList>(objects, classIds, "provideObjects")) {
        GetObjectListInformation information(OstrelAddressImpl(_hostAddress.getNode(), address.getVD()),
                                             address, *list);
        sendThroughSession(information);
    }
}

void Node::provideSVs(const OstrelAddress& address, const std::vector<unsigned short>& svIds,
                      const std::vector<unsigned short>& svClasses)
{
    if (const auto list = pairUp<SVListInfo, SVList>(svIds, svClasses, "provideSVs")) {
        GetSVListInformation information(
            OstrelAddressImpl(_hostAddress.getNode(), address.getVD(), address.getObject()), address, *list);
        sendThroughSession(information);
    }
}

template <class Value>
void Node::provideTypedValue(const OstrelAddress& address, unsigned short svId, DataType type,
                             const Value& value)
{
    SVValueList values;
    addSVInfo(values, svId, type, value);
    MultiSVGetInformation information(address, _nodeAddress, values);
    sendThroughSession(information);
}

void Node::provideSVValue(const OstrelAddress& address, unsigned short svId, DataType type, int value)
{
    provideTypedValue(address, svId, type, value);
}

void Node::provideSVValue(const OstrelAddress& address, unsigned short svId, DataType type, long long value)
{
    provideTypedValue(address, svId, type, value);
}

void Node::provideSVValue(const OstrelAddress& address, unsigned short svId, DataType type, double value)
{
    provideTypedValue(address, svId, type, value);
}

void Node::provideSVValue(const OstrelAddress& address, unsigned short svId, DataType type,
                          const STRING& value)
{
    provideTypedValue(address, svId, type, value);
}

void Node::provideSVValue(const OstrelAddress& address, unsigned short svId, DataType type,
                          const ByteVector& value)
{
    SVValueList values;
    if (!addSVInfo(values, svId, type, BLOCK(value))) {
        return;
    }
    MultiSVGetInformation information(address, _nodeAddress, values);
    sendThroughSession(information);
}

void Node::provideSVValues(const OstrelAddress& address, const SVValueList& values)
{
    MultiSVGetInformation information(address, _nodeAddress, values);
    sendThroughSession(information);
}

void Node::provideSVValuesString(const OstrelAddress& address, const std::vector<unsigned short>& svIds,
                                 const std::vector<STRING>& texts)
{
    if (const auto values = pairUp<SVIDValueString, ValueStringList>(svIds, texts, "provideSVValuesString")) {
        MultiSVGetValueStringInformation information(address, _nodeAddress, *values);
        sendThroughSession(information);
    }
}

void Node::provideSVValuesPercent(const OstrelAddress& address, const std::vector<unsigned short>& svIds,
                                  const std::vector<unsigned short>& percents)
{
    if (const auto values = pairUp<SVIDValue, SVValueList>(svIds, percents, "provideSVValuesPercent")) {
        MultiSVGetPercentInformation information(address, _nodeAddress, *values);
        sendThroughSession(information);
    }
}

// Setting values of the device.

template <class Value>
void Node::setTypedValue(const OstrelAddress& source, const OstrelAddress& destination, unsigned short svId,
                         DataType type, const Value& value)
{
    SVValueList values;
    addSVInfo(values, svId, type, value);
    MultiSVSet request(source, destination, values);
    sendThroughSession(request);
}

void Node::setSVValue(const OstrelAddress& source, const OstrelAddress& destination, unsigned short svId,
                      DataType type, int value)
{
    setTypedValue(source, destination, svId, type, value);
}

void Node::setSVValue(const OstrelAddress& source, const OstrelAddress& destination, unsigned short svId,
                      DataType type, long long value)
{
    setTypedValue(source, destination, svId, type, value);
}

void Node::setSVValue(const OstrelAddress& source, const OstrelAddress& destination, unsigned short svId,
                      DataType type, double value)
{
    setTypedValue(source, destination, svId, type, value);
}

void Node::setSVValue(const OstrelAddress& source, const OstrelAddress& destination, unsigned short svId,
                      DataType type, const STRING& value)
{
    setTypedValue(source, destination, svId, type, value);
}

void Node::setSVValue(const OstrelAddress& source, const OstrelAddress& destination, unsigned short svId,
                      DataType type, const ByteVector& value)
{
    SVValueList values;
    if (!addSVInfo(values, svId, type, BLOCK(value))) {
        return;
    }
    MultiSVSet request(source, destination, values);
    sendThroughSession(request);
}

void Node::setSVValues(const OstrelAddress& source, const OstrelAddress& destination,
                       const SVValueList& values)
{
    MultiSVSet request(source, destination, values);
    sendThroughSession(request);
}

void Node::sendMultiObjectSVSetInfo(const OstrelAddress& source, const OstrelAddress& destination,
                                    const ObjectSVCollection& collection)
{
    MultiObjectSVSetInformation information(source, destination, collection);
    sendThroughSession(information);
}

void Node::setSVValuePercent(const OstrelAddress& source, const OstrelAddress& destination,
                             unsigned short svId, unsigned short percent)
{
    SVValueList values;
    values.emplace<SVIDValue>(svId, percent);
    MultiSVSetPercent request(source, destination, values);
    sendThroughSession(request);
}

template <class Value>
void Node::setSensorTypedValue(const OstrelAddress& source, const OstrelAddress& destination,
                               unsigned short svId, DataType type, const Value& value)
{
    SVValueList values;
    addSVInfo(values, svId, type, value);
    MultiSVSet request(source, destination, values);
    sendSensorDatagram(request);
}

void Node::setSensorSVValue(const OstrelAddress& source, const OstrelAddress& destination,
                            unsigned short svId, DataType type, int value)
{
    setSensorTypedValue(source, destination, svId, type, value);
}

void Node::setSensorSVValue(const OstrelAddress& source, const OstrelAddress& destination,
                            unsigned short svId, DataType type, long long value)
{
    setSensorTypedValue(source, destination, svId, type, value);
}

void Node::setSensorSVValue(const OstrelAddress& source, const OstrelAddress& destination,
                            unsigned short svId, DataType type, double value)
{
    setSensorTypedValue(source, destination, svId, type, value);
}

void Node::setSensorSVValue(const OstrelAddress& source, const OstrelAddress& destination,
                            unsigned short svId, DataType type, const STRING& value)
{
    setSensorTypedValue(source, destination, svId, type, value);
}

void Node::setSensorSVValuePercent(const OstrelAddress& source, const OstrelAddress& destination,
                                   unsigned short svId, unsigned short percent)
{
    SVValueList values;
    values.emplace<SVIDValue>(svId, percent);
    MultiSVSetPercent request(source, destination, values);
    sendSensorDatagram(request);
}

// Attributes.

void Node::provideAttribute(unsigned short attributeId, DataType type, int value)
{
    addAttributeInfo(_attributes, attributeId, type, value);
}

void Node::provideAttribute(unsigned short attributeId, DataType type, long long value)
{
    addAttributeInfo(_attributes, attributeId, type, value);
}

void Node::provideAttribute(unsigned short attributeId, DataType type, double value)
{
    addAttributeInfo(_attributes, attributeId, type, value);
}

void Node::provideAttribute(unsigned short attributeId, DataType type, const STRING& value)
{
    addAttributeInfo(_attributes, attributeId, type, value);
}

void Node::provideAttribute(unsigned short attributeId, DataType type, const ByteVector& value)
{
    addAttributeInfo(_attributes, attributeId, type, BLOCK(value));
}

template <class Message>
void Node::sendAndClearPendingAttributes(const OstrelAddress& source, const OstrelAddress& destination)
{
    if (_attributes.getCount() == 0) {
        return;
    }
    Message message(source, destination, _attributes);
    sendThroughSessionOrUdp(message, 0);
    _attributes.clear();
}

void Node::provideAttributes(const OstrelAddress& source, const OstrelAddress& destination)
{
    sendAndClearPendingAttributes<GetAttributesInformation>(source, destination);
}

void Node::sendAttributes(const OstrelAddress& source, const OstrelAddress& destination,
                          const SVValueList& attributes)
{
    if (attributes.getCount() == 0) {
        return;
    }
    GetAttributesInformation information(source, destination, attributes);
    sendThroughSessionOrUdp(information, 0);
}

void Node::provideSvAttributes(const OstrelAddress& source, const OstrelAddress& destination,
                               const SVAttributeCollection& attributes)
{
    if (attributes.size() % 0x10000 == 0) {
        return;
    }
    MultiSVGetAttributesInformation information(source, destination, attributes);
    sendThroughSessionOrUdp(information, 0);
}

void Node::sendSetAttributes(const OstrelAddress& source, const OstrelAddress& destination)
{
    sendAndClearPendingAttributes<SetAttributes>(source, destination);
}

void Node::sendSetSvAttributes(const OstrelAddress& source, const OstrelAddress& destination,
                               unsigned short svId)
{
    if (_attributes.getCount() == 0) {
        return;
    }
    SVAttributeCollection collection;
    collection.add(svId, _attributes);
    MultiSVSetAttributes request(source, destination, collection);
    sendThroughSessionOrUdp(request, 0);
    _attributes.clear();
}

// Store, recall and venue tables.

void Node::requestStore(unsigned short number, unsigned char actionCode)
{
    Store request(_hostAddress, _nodeAddress, actionCode, number, STRING(), 0);
    sendThroughSession(request);
}

void Node::requestRecall(unsigned short number, unsigned char actionCode)
{
    RecallMsg request(_hostAddress, _nodeAddress, actionCode, number, STRING(), 0);
    sendThroughSession(request);
}

void Node::sendVenueTable(const VenueTable& table)
{
    if (const auto mappings = venueRecallMappings(table)) {
        SetVenueTable request(_hostAddress, _nodeAddress, *mappings);
        sendThroughSession(request);
    }
}

void Node::requestVenueTable()
{
    GetVenueTable request(_hostAddress, _nodeAddress);
    sendThroughSession(request);
}

void Node::provideVenueTable(const OstrelAddress& address, const VenueTable& table)
{
    if (const auto mappings = venueRecallMappings(table)) {
        GetVenueTableInformation information(address, _nodeAddress, *mappings);
        sendThroughSession(information);
    }
}

} // namespace ostrellibrary
