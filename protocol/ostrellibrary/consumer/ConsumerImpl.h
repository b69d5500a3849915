#pragma once

#include "ostrellibrary/consumer/Consumer.h"
#include "ostrellibrary/consumer/DispatchUtil.h"

#include <atomic>
#include <functional>
#include <memory>

namespace ostrellibrary {

class MessageHandler;
class Node;
class Nodes;

// The consumer: carries every operation to the node of the addressed device on the I/O thread (see
// Consumer). It keeps the state-variable class table while it exists. Queued calls that are still
// waiting when the consumer is destroyed do nothing; the node table and the message handler must
// outlive the consumer.
class ConsumerImpl : public Consumer
{
public:
    ConsumerImpl(MessageHandler& handler, Nodes& nodes, const OstrelAddress& hostAddress,
                 const DispatchUtil& dispatch);
    virtual ~ConsumerImpl();
    ConsumerImpl(const ConsumerImpl&) = delete;
    ConsumerImpl& operator=(const ConsumerImpl&) = delete;

    void subscribe(ConsumerEventSink* sink) override;
    void unsubscribe(ConsumerEventSink* sink) override;
    void svSubscribeAll(const OstrelAddress& a, const OstrelAddress& d, bool initialUpdate,
                        bool onChange) override;
    void svUnSubscribeAll(const OstrelAddress& a, const OstrelAddress& d) override;
    void svSubscribe(const OstrelAddress& a, const OstrelAddress& d, const unsigned short* svIds,
                     std::size_t count, unsigned short rate) override;
    void svUnSubscribe(const OstrelAddress& a, const OstrelAddress& d, const unsigned short* svIds,
                       std::size_t count) override;
    void svSubscribePercent(const OstrelAddress& a, const OstrelAddress& d,
                            const std::vector<unsigned short>& svIds, unsigned short rate) override;
    void svSubscribeString(const OstrelAddress& a, const OstrelAddress& d,
                           const std::vector<unsigned short>& svIds) override;
    void sendSubscribeEventLog(const OstrelAddress& a, Category category) override;
    void sendUnSubscribeEventLog(const OstrelAddress& a, Category category) override;
    void sendRequestEventLog(const OstrelAddress& a) override;
    void sendRequestEventLogInfo(const OstrelAddress& a, const EventLogList& events) override;
    void locate(const OstrelAddress& a, int time) override;
    std::size_t getStateVariableClassName(unsigned short classId, char* buffer,
                                          std::size_t bufferSize) override;
    const OstrelAddress& getHostAddress() override;
    void setPeerAddress(const OstrelAddress& a, unsigned short newNodeAddress, const char* ipAddress,
                        const char* subnetMask, const char* gateway) override;
    void setPeerAddressWithDHCP(const OstrelAddress& a, unsigned short newNodeAddress) override;
    std::size_t getNodes(unsigned short* buffer, std::size_t bufferSize) override;
    void getVirtualDevices(const OstrelAddress& a) override;
    void provideVirtualDevices(const OstrelAddress& a, const unsigned char* vdAddresses,
                               const unsigned short* classIds, std::size_t count) override;
    void describeVirtualDevice(const OstrelAddress& a) override;
    void getObjects(const OstrelAddress& a) override;
    void getStateVariables(const OstrelAddress& a) override;
    void getNodeManagerAttributes(const OstrelAddress& a) override;
    void getAttributes(const OstrelAddress& a) override;
    void getAttributes(const OstrelAddress& a, unsigned short svId) override;
    void getAttributes(const OstrelAddress& a, const unsigned short* svIds, std::size_t count) override;
    void provideAttribute(const OstrelAddress& a, unsigned short attributeId, DataType type,
                          int value) override;
    void provideAttribute(const OstrelAddress& a, unsigned short attributeId, DataType type,
                          long long value) override;
    void provideAttribute(const OstrelAddress& a, unsigned short attributeId, DataType type,
                          double value) override;
    void provideAttribute(const OstrelAddress& a, unsigned short attributeId, DataType type,
                          const char* value) override;
    void provideAttribute(const OstrelAddress& a, unsigned short attributeId, DataType type,
                          const unsigned char* bytes, std::size_t length) override;
    void provideAttributes(const OstrelAddress& a, const OstrelAddress& d) override;
    void consumeSVValue(const OstrelAddress& a, unsigned short svId) override;
    void consumeSVValues(const OstrelAddress& a, const unsigned short* svIds, std::size_t count) override;
    void setSVValue(const OstrelAddress& a, const OstrelAddress& d, unsigned short svId, DataType type,
                    int value) override;
    void setSVValue(const OstrelAddress& a, const OstrelAddress& d, unsigned short svId, DataType type,
                    long long value) override;
    void setSVValue(const OstrelAddress& a, const OstrelAddress& d, unsigned short svId, DataType type,
                    double value) override;
    void setSVValue(const OstrelAddress& a, const OstrelAddress& d, unsigned short svId, DataType type,
                    const char* value) override;
    void setSVValue(const OstrelAddress& a, const OstrelAddress& d, unsigned short svId, DataType type,
                    const ByteVector& value) override;
    void setSVValues(const OstrelAddress& a, const OstrelAddress& d, const SVValueList& values) override;
    void sendMultiObjectSVSetInfo(const OstrelAddress& a, const OstrelAddress& d,
                                  const ObjectSVCollection& collection) override;
    void setSVValuePercent(const OstrelAddress& a, const OstrelAddress& d, unsigned short svId,
                           unsigned short percent) override;
    void setSensorSVValuePercent(const OstrelAddress& a, const OstrelAddress& d, unsigned short svId,
                                 unsigned short percent) override;
    void requestStore(const OstrelAddress& a, unsigned short number, unsigned char actionCode) override;
    void requestRecall(const OstrelAddress& a, unsigned short number, unsigned char actionCode) override;
    void sendVenueTable(const OstrelAddress& a, const VenueTable& table) override;
    void requestVenueTable(const OstrelAddress& a) override;
    void discoverNode(const OstrelAddress& a) override;
    void sendSetAttributes(const OstrelAddress& a, const OstrelAddress& d) override;
    void sendSetSvAttributes(const OstrelAddress& a, const OstrelAddress& d, unsigned short svId) override;
    Consumer* getConsumer() override;
    unsigned short getPeerSessionNumber(const OstrelAddress& a) override;
    std::vector<unsigned short> getNodeAddresses() override;
    NetworkInfo getNetworkInfo(const OstrelAddress& a) override;

protected:
    // Runs call on the I/O thread: at once when called there, otherwise queued. A queued call of a
    // consumer destroyed meanwhile does nothing; what a call raises goes to the trace output.
    void dispatch(std::function<void()> call);
    // The same for an operation on the node of lookup; nothing when there is none.
    void onNode(const OstrelAddress& lookup, std::function<void(Node&)> operation);
    // No queued call of this consumer runs after this; called on its way out.
    void retire();

    MessageHandler& _handler;
    Nodes& _nodes;
    const OstrelAddress& _hostAddress;
    DispatchUtil _dispatch;

private:
    std::shared_ptr<std::atomic<bool>> _alive = std::make_shared<std::atomic<bool>>(true);
};

} // namespace ostrellibrary
