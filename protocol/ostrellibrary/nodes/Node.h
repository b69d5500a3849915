#pragma once

#include "ostrellibrary/codec/BLOCK.h"
#include "ostrellibrary/codec/DataType.h"
#include "ostrellibrary/codec/NetworkInfo.h"
#include "ostrellibrary/codec/OstrelAddressImpl.h"
#include "ostrellibrary/config/Settings.h"
#include "ostrellibrary/messages/eventlog/SubscribeEventLog.h"
#include "ostrellibrary/nodes/NodeSessionStateDelegate.h"
#include "ostrellibrary/transport/SocketEventSink.h"
#include "ostrellibrary/transport/Timer.h"
#include "ostrellibrary/transport/TimerEventSink.h"
#include "ostrellibrary/values/ValueGroupLists.h"

#include <boost/asio/io_context.hpp>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace ostrellibrary {

class DiscoInfo;
class NodeEventSink;
class NodeSessionState;
class TcpSocket;
class UnicastRedirection;
class VenueTable;

// One remote device of the protocol. The node owns the TCP connection to the device, runs the
// session over it, keeps it alive in both directions (a keep-alive DiscoInfo at the period the
// device announced; the device given up after the settings' peer time-out, 25 s, of silence) and
// sorts what the device sends into session messages, discovery, routing and data for its sink,
// the node table.
//
// Its operations address the device on the caller's behalf. Each builds one message and sends it
// either through the session (the current session state stamps it, the node encodes it and the
// TCP socket queues it while the connection is down) or as one UDP datagram through the unicast
// redirection. None waits for an answer: what the device answers arrives as a data message.
//
// Everything runs on the library's I/O thread. The node address, the device's network
// information and the peer session number may also be read from other threads.
class Node : public SocketEventSink, public TimerEventSink, public NodeSessionStateDelegate
{
public:
    // The shortest keep-alive period the node keeps to, in ms.
    static constexpr unsigned short MinKeepAlivePeriod = 250;

    // A node that connects to its device itself.
    Node(boost::asio::io_context& io, UnicastRedirection& unicast, const OstrelAddress& hostAddress,
         const NetworkInfo& hostNetworkInfo, const BLOCK& hostSerialNumber,
         const Settings& settings = Settings());
    // A node for a connection the device opened; the device's IP address is the connection's.
    Node(std::unique_ptr<TcpSocket> accepted, UnicastRedirection& unicast, const OstrelAddress& hostAddress,
         const NetworkInfo& hostNetworkInfo, const BLOCK& hostSerialNumber,
         const Settings& settings = Settings());
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    void subscribe(NodeEventSink* sink) { _sink = sink; }
    void unsubscribe(NodeEventSink*) { _sink = nullptr; }

    // Takes the device's identity from its DiscoInfo: node address, network information, serial
    // number, cost, maximum message size and keep-alive period; hostSessionNumber goes out in the
    // library's Hello.
    void initialize(const DiscoInfo& discoInfo, unsigned short hostSessionNumber);
    // Forgets the identity (node address 0; serial number bytes zeroed, its length kept).
    void uninitialize();
    bool isInitialized() const { return _initialized; }
    bool isConnected() const { return _connected; }

    // Connects to the device's IPv4 address.
    void startSocket();
    // Starts the connection the device opened.
    void acceptSocket();
    // A new connection of the device replaces the current one, which is stopped and destroyed once
    // it has closed.
    void replaceSocket(std::unique_ptr<TcpSocket> socket);
    // Stops keep-alives and the connection; through the session a Goodbye is sent first.
    void stop(bool throughSession);

    // SocketEventSink.
    void messageReceived(const ByteVector& message, Socket* socket) override;
    void socketConnected(Socket* socket) override;
    void socketRejected(Socket* socket) override;
    void socketClosed(Socket* socket) override;

    // TimerEventSink: the keep-alive and the peer time-out.
    void onTimeout(const Timer& timer) override;

    // NodeSessionStateDelegate.
    void setState(NodeSessionState* state, bool trace) override;
    void sendHello(bool information) override;
    void sendGoodbye() override;
    void sendDiscoInfo(bool information) override;
    void sendErrorMessage() override;
    void onSend(OstrelMessage& message) override;
    bool matchesHostSessionNumber(unsigned short number) const override;
    void replaceSession(const ByteVector& hello) override;
    unsigned short getPeerSessionNumber() const override;
    void dataMessageReceived(const ByteVector& message) override;
    void goodbyeReceived() override;
    void onSessionStart() override {}
    void onSessionStop() override {}

    NodeSessionState* getState() const { return _state; }
    unsigned short getHostSessionNumber() const { return _hostSessionNumber; }
    void setHostSessionNumber(unsigned short number) { _hostSessionNumber = number; }

    // Keep-alives.
    void startKeepAlives();
    void stopKeepAlives();
    bool keepAlivesRunning() const { return _keepAlivesRunning; }
    // The device was heard from: its time-out starts again. With hasPeriod, a period differing
    // from the one kept makes the node send every period − 500 ms (at least 250 ms).
    void peerKeepAliveReceived(unsigned short period, bool hasPeriod);
    // A DiscoInfo of the device: a keep-alive, and while the connection is down a reconnection.
    void discoInfoReceived(const DiscoInfo& discoInfo);
    // A Hello for the node; one with the error flag is answered with an empty MultiSVGet.
    void helloReceived(const ByteVector& hello, bool error);
    unsigned short getKeepAlivePeriod() const { return _keepAlivePeriod; }

    // The device's identity. These three may be read from any thread.
    OstrelAddressImpl getNodeAddress() const;
    NetworkInfo getNodeNetworkInfo() const;
    unsigned short readPeerSessionNumber() const;
    const BLOCK& getSerialNumber() const { return _serialNumber; }
    unsigned char getCost() const { return _cost; }
    std::uint32_t getMaxMessageSize() const { return _maxMessageSize; }
    TcpSocket& getSocket() { return *_socket; }
    const SVValueList& getPendingAttributes() const { return _attributes; }

    // Session messages of the node itself.
    void sendGetNetworkInfoResponse();
    void consumeSVValues(const OstrelAddress& address, const std::vector<unsigned short>& svIds);

    // Subscriptions, event log, locate, address and virtual devices. S is the subscriber, P the
    // publisher.
    void sendSubscribeEventLog(Category category);
    void sendUnSubscribeEventLog(Category category);
    void sendRequestEventLogInfo();
    void sendRequestEventLogInfo(const EventLogList& events);
    void svSubscribeAll(const OstrelAddress& subscriber, const OstrelAddress& publisher, bool initialUpdate,
                        bool onChange);
    void svUnSubscribeAll(const OstrelAddress& subscriber, const OstrelAddress& publisher);
    void svSubscribe(const OstrelAddress& subscriber, const OstrelAddress& publisher,
                     const std::vector<unsigned short>& svIds, std::uint32_t rate);
    void svSubscribePercent(const OstrelAddress& subscriber, const OstrelAddress& publisher,
                            const std::vector<unsigned short>& svIds, std::uint32_t rate);
    void svUnSubscribe(const OstrelAddress& subscriber, const OstrelAddress& publisher,
                       const std::vector<unsigned short>& svIds);
    void svSubscribeString(const OstrelAddress& subscriber, const OstrelAddress& publisher,
                           const std::vector<unsigned short>& svIds);
    void locate(const OstrelAddress& address, int time);
    // Gives the device a new node address and fixed IP settings, each a dotted text; a text of fewer
    // than four parts throws std::out_of_range and nothing is sent.
    void setPeerAddress(unsigned short newNodeAddress, const STRING& ipAddress, const STRING& subnetMask,
                        const STRING& gateway);
    void setPeerAddressWithDHCP(unsigned short newNodeAddress);
    void doSetPeerAddress(unsigned short newNodeAddress, const NetworkInfo& networkInfo);
    void getVirtualDevices();
    // One VD record per VD address, paired with the class id at the same index; a shorter class-id
    // list sends nothing.
    void provideVirtualDevices(const OstrelAddress& address, const std::vector<unsigned char>& vdAddresses,
                               const std::vector<unsigned short>& classIds);

    // Requests about the device's object tree, attributes and values.
    void describeVirtualDevice(const OstrelAddress& address);
    void getObjects(const OstrelAddress& address);
    void getStateVariables(const OstrelAddress& address);
    void getNodeManagerAttributes();
    void getAttributes(const OstrelAddress& address);
    void getAttributes(const OstrelAddress& address, unsigned short svId);
    void getAttributes(const OstrelAddress& address, const std::vector<unsigned short>& svIds);
    void consumeSVValue(const OstrelAddress& address, unsigned short svId);

    // Answers to the device. The parallel lists must be at least as long as the first; a shorter one
    // sends nothing.
    void provideObjects(const OstrelAddress& address, const std::vector<std::uint32_t>& objects,
                        const std::vector<unsigned short>& classIds);
    void provideSVs(const OstrelAddress& address, const std::vector<unsigned short>& svIds,
                    const std::vector<unsigned short>& svClasses);
    void provideSVValue(const OstrelAddress& address, unsigned short svId, DataType type, int value);
    void provideSVValue(const OstrelAddress& address, unsigned short svId, DataType type, long long value);
    void provideSVValue(const OstrelAddress& address, unsigned short svId, DataType type, double value);
    void provideSVValue(const OstrelAddress& address, unsigned short svId, DataType type,
                        const STRING& value);
    void provideSVValue(const OstrelAddress& address, unsigned short svId, DataType type,
                        const ByteVector& value);
    void provideSVValues(const OstrelAddress& address, const SVValueList& values);
    void provideSVValuesString(const OstrelAddress& address, const std::vector<unsigned short>& svIds,
                               const std::vector<STRING>& texts);
    void provideSVValuesPercent(const OstrelAddress& address, const std::vector<unsigned short>& svIds,
                                const std::vector<unsigned short>& percents);

    // Setting values of the device.
    void setSVValue(const OstrelAddress& source, const OstrelAddress& destination, unsigned short svId,
                    DataType type, int value);
    void setSVValue(const OstrelAddress& source, const OstrelAddress& destination, unsigned short svId,
                    DataType type, long long value);
    void setSVValue(const OstrelAddress& source, const OstrelAddress& destination, unsigned short svId,
                    DataType type, double value);
    void setSVValue(const OstrelAddress& source, const OstrelAddress& destination, unsigned short svId,
                    DataType type, const STRING& value);
    void setSVValue(const OstrelAddress& source, const OstrelAddress& destination, unsigned short svId,
                    DataType type, const ByteVector& value);
    void setSVValues(const OstrelAddress& source, const OstrelAddress& destination,
                     const SVValueList& values);
    void sendMultiObjectSVSetInfo(const OstrelAddress& source, const OstrelAddress& destination,
                                  const ObjectSVCollection& collection);
    void setSVValuePercent(const OstrelAddress& source, const OstrelAddress& destination, unsigned short svId,
                           unsigned short percent);
    // Sensor values go as one UDP datagram to the device, not marked reliable, with the peer's
    // session number when one is known.
    void setSensorSVValue(const OstrelAddress& source, const OstrelAddress& destination, unsigned short svId,
                          DataType type, int value);
    void setSensorSVValue(const OstrelAddress& source, const OstrelAddress& destination, unsigned short svId,
                          DataType type, long long value);
    void setSensorSVValue(const OstrelAddress& source, const OstrelAddress& destination, unsigned short svId,
                          DataType type, double value);
    void setSensorSVValue(const OstrelAddress& source, const OstrelAddress& destination, unsigned short svId,
                          DataType type, const STRING& value);
    void setSensorSVValuePercent(const OstrelAddress& source, const OstrelAddress& destination,
                                 unsigned short svId, unsigned short percent);

    // Attributes: the pending list that provideAttribute fills and the emptying operations send.
    void provideAttribute(unsigned short attributeId, DataType type, int value);
    void provideAttribute(unsigned short attributeId, DataType type, long long value);
    void provideAttribute(unsigned short attributeId, DataType type, double value);
    void provideAttribute(unsigned short attributeId, DataType type, const STRING& value);
    void provideAttribute(unsigned short attributeId, DataType type, const ByteVector& value);
    void provideAttributes(const OstrelAddress& source, const OstrelAddress& destination);
    void sendAttributes(const OstrelAddress& source, const OstrelAddress& destination,
                        const SVValueList& attributes);
    void provideSvAttributes(const OstrelAddress& source, const OstrelAddress& destination,
                             const SVAttributeCollection& attributes);
    void sendSetAttributes(const OstrelAddress& source, const OstrelAddress& destination);
    void sendSetSvAttributes(const OstrelAddress& source, const OstrelAddress& destination,
                             unsigned short svId);

    // Store, recall and venue tables.
    void requestStore(unsigned short number, unsigned char actionCode);
    void requestRecall(unsigned short number, unsigned char actionCode);
    // Venue tables of recall data types 1 and 3 travel with numeric local actions, of type 9 with
    // named ones; a table of any other type is not sent.
    void sendVenueTable(const VenueTable& table);
    void requestVenueTable();
    void provideVenueTable(const OstrelAddress& address, const VenueTable& table);

private:
    Node(std::unique_ptr<TcpSocket>&& socket, boost::asio::io_context& io, UnicastRedirection& unicast,
         const OstrelAddress& hostAddress, const NetworkInfo& hostNetworkInfo, const BLOCK& hostSerialNumber,
         const Settings& settings);

    // The session path.
    void sendThroughSession(OstrelMessage& message);
    // Through the session when connected, otherwise as one datagram to address (0: the subnet
    // broadcast address).
    void sendThroughSessionOrUdp(OstrelMessage& message, std::uint32_t address);
    void sendByUdp(const OstrelMessage& message, std::uint32_t address);
    void sendSensorDatagram(OstrelMessage& message);
    template <class Value>
    void provideTypedValue(const OstrelAddress& address, unsigned short svId, DataType type,
                           const Value& value);
    template <class Value>
    void setTypedValue(const OstrelAddress& source, const OstrelAddress& destination, unsigned short svId,
                       DataType type, const Value& value);
    template <class Value>
    void setSensorTypedValue(const OstrelAddress& source, const OstrelAddress& destination,
                             unsigned short svId, DataType type, const Value& value);
    template <class Message>
    void sendAndClearPendingAttributes(const OstrelAddress& source, const OstrelAddress& destination);
    bool isCurrentSocket(const Socket* socket) const;
    void setNodeNetworkInfo(const NetworkInfo& networkInfo);
    std::uint32_t nodeIpAddress() const { return _nodeNetworkInfo.getIpAddress(); }

    const OstrelAddress& _hostAddress;
    const NetworkInfo& _hostNetworkInfo;
    const BLOCK& _hostSerialNumber;
    UnicastRedirection& _unicast;
    NetworkInfo _nodeNetworkInfo;
    std::unique_ptr<TcpSocket> _socket;
    std::unique_ptr<TcpSocket> _replacedSocket;
    OstrelAddressImpl _nodeAddress;
    BLOCK _serialNumber;
    NodeEventSink* _sink = nullptr;
    unsigned char _cost = 0;
    std::uint32_t _maxMessageSize = 0;
    Timer _peerTimer;
    Timer _keepAliveTimer;
    unsigned short _keepAlivePeriod = 0;
    unsigned short _hostSessionNumber = 0;
    unsigned short _peerSessionNumber = 0;
    NodeSessionState* _state;
    bool _initialized = false;
    bool _keepAlivesRunning = false;
    bool _connected = false;
    SVValueList _attributes;
    std::uint32_t _peerTimeoutMs;
    // Guards the node address, the device's network information and the peer session number,
    // which other threads read; only the I/O thread writes them.
    mutable std::mutex _identityMutex;
};

} // namespace ostrellibrary
