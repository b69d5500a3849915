#pragma once

#include "ostrellibrary/codec/ByteVector.h"
#include "ostrellibrary/codec/DataType.h"
#include "ostrellibrary/codec/NetworkInfo.h"
#include "ostrellibrary/codec/OstrelAddress.h"
#include "ostrellibrary/messages/eventlog/SubscribeEventLog.h"
#include "ostrellibrary/values/ValueGroupLists.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ostrellibrary {

class ConsumerEventSink;
class VenueTable;

// The library's public interface, safe to call from any thread. An operation called on the I/O
// thread runs at once; called on another thread, its arguments are copied into a queued call that
// the I/O thread runs later, and it returns at once. Either way the node that stands for the
// addressed device is looked up by the node number of the address (by the destination where there
// are two) and does the work; no node, nothing happens. No queued operation returns a result or
// reports a failure of the network.
//
// Malformed arguments (a null array or text, a list of more than 65535 entries, an address text of
// fewer than four parts) are refused at once on the calling thread: std::invalid_argument, or
// std::out_of_range for an address text.
//
// In the operations, a is the first address and d the second: a subscriber and a publisher, or a
// source and a destination.
class Consumer
{
public:
    // Direct: event subscribers are passed to the message handler.
    virtual void subscribe(ConsumerEventSink* sink) = 0;
    virtual void unsubscribe(ConsumerEventSink* sink) = 0;

    // Subscriptions.
    virtual void svSubscribeAll(const OstrelAddress& a, const OstrelAddress& d, bool initialUpdate,
                                bool onChange) = 0;
    virtual void svUnSubscribeAll(const OstrelAddress& a, const OstrelAddress& d) = 0;
    virtual void svSubscribe(const OstrelAddress& a, const OstrelAddress& d, const unsigned short* svIds,
                             std::size_t count, unsigned short rate) = 0;
    virtual void svUnSubscribe(const OstrelAddress& a, const OstrelAddress& d, const unsigned short* svIds,
                               std::size_t count) = 0;
    virtual void svSubscribePercent(const OstrelAddress& a, const OstrelAddress& d,
                                    const std::vector<unsigned short>& svIds, unsigned short rate) = 0;
    virtual void svSubscribeString(const OstrelAddress& a, const OstrelAddress& d,
                                   const std::vector<unsigned short>& svIds) = 0;

    // Event log and locate.
    virtual void sendSubscribeEventLog(const OstrelAddress& a, Category category) = 0;
    virtual void sendUnSubscribeEventLog(const OstrelAddress& a, Category category) = 0;
    virtual void sendRequestEventLog(const OstrelAddress& a) = 0;
    virtual void sendRequestEventLogInfo(const OstrelAddress& a, const EventLogList& events) = 0;
    virtual void locate(const OstrelAddress& a, int time) = 0;

    // Direct: the name of a state-variable class copied into buffer (never past bufferSize bytes,
    // always zero-terminated when there is room); the result is the name's length plus 1, so a
    // first call with a null buffer tells the size to pass.
    virtual std::size_t getStateVariableClassName(unsigned short classId, char* buffer,
                                                  std::size_t bufferSize) = 0;
    virtual const OstrelAddress& getHostAddress() = 0;

    // Addresses and virtual devices.
    virtual void setPeerAddress(const OstrelAddress& a, unsigned short newNodeAddress, const char* ipAddress,
                                const char* subnetMask, const char* gateway) = 0;
    virtual void setPeerAddressWithDHCP(const OstrelAddress& a, unsigned short newNodeAddress) = 0;
    // Direct: the node numbers, in table order, copied into buffer (never more than bufferSize);
    // the result is their number.
    virtual std::size_t getNodes(unsigned short* buffer, std::size_t bufferSize) = 0;
    virtual void getVirtualDevices(const OstrelAddress& a) = 0;
    virtual void provideVirtualDevices(const OstrelAddress& a, const unsigned char* vdAddresses,
                                       const unsigned short* classIds, std::size_t count) = 0;

    // Object tree and attributes.
    virtual void describeVirtualDevice(const OstrelAddress& a) = 0;
    virtual void getObjects(const OstrelAddress& a) = 0;
    virtual void getStateVariables(const OstrelAddress& a) = 0;
    virtual void getNodeManagerAttributes(const OstrelAddress& a) = 0;
    virtual void getAttributes(const OstrelAddress& a) = 0;
    virtual void getAttributes(const OstrelAddress& a, unsigned short svId) = 0;
    virtual void getAttributes(const OstrelAddress& a, const unsigned short* svIds, std::size_t count) = 0;
    virtual void provideAttribute(const OstrelAddress& a, unsigned short attributeId, DataType type,
                                  int value) = 0;
    virtual void provideAttribute(const OstrelAddress& a, unsigned short attributeId, DataType type,
                                  long long value) = 0;
    virtual void provideAttribute(const OstrelAddress& a, unsigned short attributeId, DataType type,
                                  double value) = 0;
    virtual void provideAttribute(const OstrelAddress& a, unsigned short attributeId, DataType type,
                                  const char* value) = 0;
    virtual void provideAttribute(const OstrelAddress& a, unsigned short attributeId, DataType type,
                                  const unsigned char* bytes, std::size_t length) = 0;
    virtual void provideAttributes(const OstrelAddress& a, const OstrelAddress& d) = 0;

    // Values.
    virtual void consumeSVValue(const OstrelAddress& a, unsigned short svId) = 0;
    virtual void consumeSVValues(const OstrelAddress& a, const unsigned short* svIds, std::size_t count) = 0;
    virtual void setSVValue(const OstrelAddress& a, const OstrelAddress& d, unsigned short svId,
                            DataType type, int value) = 0;
    virtual void setSVValue(const OstrelAddress& a, const OstrelAddress& d, unsigned short svId,
                            DataType type, long long value) = 0;
    virtual void setSVValue(const OstrelAddress& a, const OstrelAddress& d, unsigned short svId,
                            DataType type, double value) = 0;
    virtual void setSVValue(const OstrelAddress& a, const OstrelAddress& d, unsigned short svId,
                            DataType type, const char* value) = 0;
    virtual void setSVValue(const OstrelAddress& a, const OstrelAddress& d, unsigned short svId,
                            DataType type, const ByteVector& value) = 0;
    virtual void setSVValues(const OstrelAddress& a, const OstrelAddress& d, const SVValueList& values) = 0;
    virtual void sendMultiObjectSVSetInfo(const OstrelAddress& a, const OstrelAddress& d,
                                          const ObjectSVCollection& collection) = 0;
    virtual void setSVValuePercent(const OstrelAddress& a, const OstrelAddress& d, unsigned short svId,
                                   unsigned short percent) = 0;
    virtual void setSensorSVValuePercent(const OstrelAddress& a, const OstrelAddress& d, unsigned short svId,
                                         unsigned short percent) = 0;

    // Store, recall and venue tables.
    virtual void requestStore(const OstrelAddress& a, unsigned short number, unsigned char actionCode) = 0;
    virtual void requestRecall(const OstrelAddress& a, unsigned short number, unsigned char actionCode) = 0;
    virtual void sendVenueTable(const OstrelAddress& a, const VenueTable& table) = 0;
    virtual void requestVenueTable(const OstrelAddress& a) = 0;

    // A discovery query for the node of a, unless that node is connected.
    virtual void discoverNode(const OstrelAddress& a) = 0;
    virtual void sendSetAttributes(const OstrelAddress& a, const OstrelAddress& d) = 0;
    virtual void sendSetSvAttributes(const OstrelAddress& a, const OstrelAddress& d, unsigned short svId) = 0;

    // Direct reads, safe from any thread.
    virtual Consumer* getConsumer() = 0;
    // 0 when no node matches.
    virtual unsigned short getPeerSessionNumber(const OstrelAddress& a) = 0;
    virtual std::vector<unsigned short> getNodeAddresses() = 0;
    // An empty network information when no node matches.
    virtual NetworkInfo getNetworkInfo(const OstrelAddress& a) = 0;

protected:
    // A consumer is destroyed through the factory that made it.
    ~Consumer() = default;
};

} // namespace ostrellibrary
