#include "ostrellibrary/consumer/ConsumerImpl.h"

#include "ostrellibrary/diagnostics/DebugTrace.h"
#include "ostrellibrary/messages/venue/VenueTable.h"
#include "ostrellibrary/nodes/MessageHandler.h"
#include "ostrellibrary/nodes/Node.h"
#include "ostrellibrary/nodes/Nodes.h"
#include "ostrellibrary/svclasses/SVClasses.h"
#include "ostrellibrary/transport/Ipv4.h"

#include <boost/asio/post.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ostrellibrary {

namespace {

constexpr std::size_t MaxListEntries = 0xFFFF;

void requireListFits(std::size_t count, const char* operation)
{
    if (count > MaxListEntries) {
        throw std::invalid_argument(std::string(operation) + ": more than 65535 entries (" +
                                    std::to_string(count) + ")");
    }
}

template <class T>
std::vector<T> copyArray(const T* array, std::size_t count, const char* operation)
{
    if (array == nullptr && count > 0) {
        throw std::invalid_argument(std::string(operation) + ": no array for " + std::to_string(count) +
                                    " entries");
    }
    return count == 0 ? std::vector<T>() : std::vector<T>(array, array + count);
}

std::vector<unsigned short> copyIds(const unsigned short* svIds, std::size_t count, const char* operation)
{
    requireListFits(count, operation);
    return copyArray(svIds, count, operation);
}

STRING copyText(const char* text, const char* operation)
{
    if (text == nullptr) {
        throw std::invalid_argument(std::string(operation) + ": no text");
    }
    return STRING(text);
}

STRING copyAddressText(const char* text, const char* what)
{
    const STRING copy = copyText(text, "setPeerAddress");
    std::uint32_t address = 0;
    if (!parseDottedIpv4(copy, address)) {
        throw std::out_of_range(std::string("setPeerAddress: ") + what +
                                " of fewer than four parts: " + text);
    }
    return copy;
}

} // namespace

ConsumerImpl::ConsumerImpl(MessageHandler& handler, Nodes& nodes, const OstrelAddress& hostAddress,
                           const DispatchUtil& dispatch)
    : _handler(handler)
    , _nodes(nodes)
    , _hostAddress(hostAddress)
    , _dispatch(dispatch)
{
    SVClasses::initialize();
}

ConsumerImpl::~ConsumerImpl()
{
    retire();
    SVClasses::uninitialize();
}

void ConsumerImpl::retire()
{
    _dispatch.runAndWait([alive = _alive] { alive->store(false); });
}

void ConsumerImpl::dispatch(std::function<void()> call)
{
    const auto run = [](const std::function<void()>& queued) {
        try {
            queued();
        } catch (const std::exception& error) {
            debugTrace("Consumer call failed: %s\n", error.what());
        }
    };
    if (_dispatch.isIoThread()) {
        run(call);
        return;
    }
    boost::asio::post(_dispatch.ioService, [alive = _alive, call = std::move(call), run] {
        if (alive->load()) {
            run(call);
        }
    });
}

void ConsumerImpl::onNode(const OstrelAddress& lookup, std::function<void(Node&)> operation)
{
    dispatch([this, lookup = OstrelAddressImpl(lookup), operation = std::move(operation)] {
        if (Node* node = _nodes.getNode(lookup)) {
            operation(*node);
        }
    });
}

void ConsumerImpl::subscribe(ConsumerEventSink* sink)
{
    _handler.subscribe(sink);
}

void ConsumerImpl::unsubscribe(ConsumerEventSink* sink)
{
    _handler.unsubscribe(sink);
}

void ConsumerImpl::svSubscribeAll(const OstrelAddress& a, const OstrelAddress& d, bool initialUpdate,
                                  bool onChange)
{
    onNode(d, [a = OstrelAddressImpl(a), d = OstrelAddressImpl(d), initialUpdate, onChange](Node& node) {
        node.svSubscribeAll(a, d, initialUpdate, onChange);
    });
}

void ConsumerImpl::svUnSubscribeAll(const OstrelAddress& a, const OstrelAddress& d)
{
    onNode(d,
           [a = OstrelAddressImpl(a), d = OstrelAddressImpl(d)](Node& node) { node.svUnSubscribeAll(a, d); });
}

void ConsumerImpl::svSubscribe(const OstrelAddress& a, const OstrelAddress& d, const unsigned short* svIds,
                               std::size_t count, unsigned short rate)
{
    onNode(d, [a = OstrelAddressImpl(a), d = OstrelAddressImpl(d), ids = copyIds(svIds, count, "svSubscribe"),
               rate](Node& node) { node.svSubscribe(a, d, ids, rate); });
}

void ConsumerImpl::svUnSubscribe(const OstrelAddress& a, const OstrelAddress& d, const unsigned short* svIds,
                                 std::size_t count)
{
    onNode(d, [a = OstrelAddressImpl(a), d = OstrelAddressImpl(d),
               ids = copyIds(svIds, count, "svUnSubscribe")](Node& node) { node.svUnSubscribe(a, d, ids); });
}

void ConsumerImpl::svSubscribePercent(const OstrelAddress& a, const OstrelAddress& d,
                                      const std::vector<unsigned short>& svIds, unsigned short rate)
{
    requireListFits(svIds.size(), "svSubscribePercent");
    onNode(d, [a = OstrelAddressImpl(a), d = OstrelAddressImpl(d), svIds, rate](Node& node) {
        node.svSubscribePercent(a, d, svIds, rate);
    });
}

void ConsumerImpl::svSubscribeString(const OstrelAddress& a, const OstrelAddress& d,
                                     const std::vector<unsigned short>& svIds)
{
    requireListFits(svIds.size(), "svSubscribeString");
    onNode(d, [a = OstrelAddressImpl(a), d = OstrelAddressImpl(d), svIds](Node& node) {
        node.svSubscribeString(a, d, svIds);
    });
}

void ConsumerImpl::sendSubscribeEventLog(const OstrelAddress& a, Category category)
{
    onNode(a, [category](Node& node) { node.sendSubscribeEventLog(category); });
}

void ConsumerImpl::sendUnSubscribeEventLog(const OstrelAddress& a, Category category)
{
    onNode(a, [category](Node& node) { node.sendUnSubscribeEventLog(category); });
}

void ConsumerImpl::sendRequestEventLog(const OstrelAddress& a)
{
    onNode(a, [](Node& node) { node.sendRequestEventLogInfo(); });
}

void ConsumerImpl::sendRequestEventLogInfo(const OstrelAddress& a, const EventLogList& events)
{
    requireListFits(events.size(), "sendRequestEventLogInfo");
    onNode(a, [events](Node& node) { node.sendRequestEventLogInfo(events); });
}

void ConsumerImpl::locate(const OstrelAddress& a, int time)
{
    onNode(a, [a = OstrelAddressImpl(a), time](Node& node) { node.locate(a, time); });
}

std::size_t ConsumerImpl::getStateVariableClassName(unsigned short classId, char* buffer,
                                                    std::size_t bufferSize)
{
    if (const SVClasses* table = SVClasses::instance()) {
        return table->copySVClassName(classId, buffer, bufferSize);
    }
    return SVClasses::copyName(SVClasses::NotFound, buffer, bufferSize);
}

const OstrelAddress& ConsumerImpl::getHostAddress()
{
    return _hostAddress;
}

void ConsumerImpl::setPeerAddress(const OstrelAddress& a, unsigned short newNodeAddress,
                                  const char* ipAddress, const char* subnetMask, const char* gateway)
{
    onNode(a, [newNodeAddress, ip = copyAddressText(ipAddress, "IP address"),
               mask = copyAddressText(subnetMask, "subnet mask"), gate = copyAddressText(gateway, "gateway")](
                  Node& node) { node.setPeerAddress(newNodeAddress, ip, mask, gate); });
}

void ConsumerImpl::setPeerAddressWithDHCP(const OstrelAddress& a, unsigned short newNodeAddress)
{
    onNode(a, [newNodeAddress](Node& node) { node.setPeerAddressWithDHCP(newNodeAddress); });
}

std::size_t ConsumerImpl::getNodes(unsigned short* buffer, std::size_t bufferSize)
{
    std::vector<unsigned short> nodeAddresses;
    _nodes.getNodes(nodeAddresses);
    if (buffer != nullptr) {
        std::copy_n(nodeAddresses.begin(), std::min(bufferSize, nodeAddresses.size()), buffer);
    }
    return nodeAddresses.size();
}

void ConsumerImpl::getVirtualDevices(const OstrelAddress& a)
{
    onNode(a, [](Node& node) { node.getVirtualDevices(); });
}

void ConsumerImpl::provideVirtualDevices(const OstrelAddress& a, const unsigned char* vdAddresses,
                                         const unsigned short* classIds, std::size_t count)
{
    requireListFits(count, "provideVirtualDevices");
    onNode(a, [a = OstrelAddressImpl(a), vds = copyArray(vdAddresses, count, "provideVirtualDevices"),
               classes = copyArray(classIds, count, "provideVirtualDevices")](Node& node) {
        node.provideVirtualDevices(a, vds, classes);
    });
}

void ConsumerImpl::describeVirtualDevice(const OstrelAddress& a)
{
    onNode(a, [a = OstrelAddressImpl(a)](Node& node) { node.describeVirtualDevice(a); });
}

void ConsumerImpl::getObjects(const OstrelAddress& a)
{
    onNode(a, [a = OstrelAddressImpl(a)](Node& node) { node.getObjects(a); });
}

void ConsumerImpl::getStateVariables(const OstrelAddress& a)
{
    onNode(a, [a = OstrelAddressImpl(a)](Node& node) { node.getStateVariables(a); });
}

void ConsumerImpl::getNodeManagerAttributes(const OstrelAddress& a)
{
    onNode(a, [](Node& node) { node.getNodeManagerAttributes(); });
}

void ConsumerImpl::getAttributes(const OstrelAddress& a)
{
    onNode(a, [a = OstrelAddressImpl(a)](Node& node) { node.getAttributes(a); });
}

void ConsumerImpl::getAttributes(const OstrelAddress& a, unsigned short svId)
{
    onNode(a, [a = OstrelAddressImpl(a), svId](Node& node) { node.getAttributes(a, svId); });
}

void ConsumerImpl::getAttributes(const OstrelAddress& a, const unsigned short* svIds, std::size_t count)
{
    onNode(a, [a = OstrelAddressImpl(a), ids = copyIds(svIds, count, "getAttributes")](Node& node) {
        node.getAttributes(a, ids);
    });
}

void ConsumerImpl::provideAttribute(const OstrelAddress& a, unsigned short attributeId, DataType type,
                                    int value)
{
    onNode(a, [attributeId, type, value](Node& node) { node.provideAttribute(attributeId, type, value); });
}

void ConsumerImpl::provideAttribute(const OstrelAddress& a, unsigned short attributeId, DataType type,
                                    long long value)
{
    onNode(a, [attributeId, type, value](Node& node) { node.provideAttribute(attributeId, type, value); });
}

void ConsumerImpl::provideAttribute(const OstrelAddress& a, unsigned short attributeId, DataType type,
                                    double value)
{
    onNode(a, [attributeId, type, value](Node& node) { node.provideAttribute(attributeId, type, value); });
}

void ConsumerImpl::provideAttribute(const OstrelAddress& a, unsigned short attributeId, DataType type,
                                    const char* value)
{
    onNode(a, [attributeId, type, text = copyText(value, "provideAttribute")](Node& node) {
        node.provideAttribute(attributeId, type, text);
    });
}

void ConsumerImpl::provideAttribute(const OstrelAddress& a, unsigned short attributeId, DataType type,
                                    const unsigned char* bytes, std::size_t length)
{
    onNode(a, [attributeId, type, block = copyArray(bytes, length, "provideAttribute")](Node& node) {
        node.provideAttribute(attributeId, type, block);
    });
}

void ConsumerImpl::provideAttributes(const OstrelAddress& a, const OstrelAddress& d)
{
    onNode(d, [a = OstrelAddressImpl(a), d = OstrelAddressImpl(d)](Node& node) {
        node.provideAttributes(a, d);
    });
}

void ConsumerImpl::consumeSVValue(const OstrelAddress& a, unsigned short svId)
{
    onNode(a, [a = OstrelAddressImpl(a), svId](Node& node) { node.consumeSVValue(a, svId); });
}

void ConsumerImpl::consumeSVValues(const OstrelAddress& a, const unsigned short* svIds, std::size_t count)
{
    onNode(a, [a = OstrelAddressImpl(a), ids = copyIds(svIds, count, "consumeSVValues")](Node& node) {
        node.consumeSVValues(a, ids);
    });
}

void ConsumerImpl::setSVValue(const OstrelAddress& a, const OstrelAddress& d, unsigned short svId,
                              DataType type, int value)
{
    onNode(d, [a = OstrelAddressImpl(a), d = OstrelAddressImpl(d), svId, type, value](Node& node) {
        node.setSVValue(a, d, svId, type, value);
    });
}

void ConsumerImpl::setSVValue(const OstrelAddress& a, const OstrelAddress& d, unsigned short svId,
                              DataType type, long long value)
{
    onNode(d, [a = OstrelAddressImpl(a), d = OstrelAddressImpl(d), svId, type, value](Node& node) {
        node.setSVValue(a, d, svId, type, value);
    });
}

void ConsumerImpl::setSVValue(const OstrelAddress& a, const OstrelAddress& d, unsigned short svId,
                              DataType type, double value)
{
    onNode(d, [a = OstrelAddressImpl(a), d = OstrelAddressImpl(d), svId, type, value](Node& node) {
        node.setSVValue(a, d, svId, type, value);
    });
}

void ConsumerImpl::setSVValue(const OstrelAddress& a, const OstrelAddress& d, unsigned short svId,
                              DataType type, const char* value)
{
    onNode(d,
           [a = OstrelAddressImpl(a), d = OstrelAddressImpl(d), svId, type,
            text = copyText(value, "setSVValue")](Node& node) { node.setSVValue(a, d, svId, type, text); });
}

void ConsumerImpl::setSVValue(const OstrelAddress& a, const OstrelAddress& d, unsigned short svId,
                              DataType type, const ByteVector& value)
{
    onNode(d, [a = OstrelAddressImpl(a), d = OstrelAddressImpl(d), svId, type, value](Node& node) {
        node.setSVValue(a, d, svId, type, value);
    });
}

void ConsumerImpl::setSVValues(const OstrelAddress& a, const OstrelAddress& d, const SVValueList& values)
{
    requireListFits(values.size(), "setSVValues");
    onNode(d, [a = OstrelAddressImpl(a), d = OstrelAddressImpl(d), values](Node& node) {
        node.setSVValues(a, d, values);
    });
}

void ConsumerImpl::sendMultiObjectSVSetInfo(const OstrelAddress& a, const OstrelAddress& d,
                                            const ObjectSVCollection& collection)
{
    requireListFits(collection.size(), "sendMultiObjectSVSetInfo");
    onNode(d, [a = OstrelAddressImpl(a), d = OstrelAddressImpl(d), collection](Node& node) {
        node.sendMultiObjectSVSetInfo(a, d, collection);
    });
}

void ConsumerImpl::setSVValuePercent(const OstrelAddress& a, const OstrelAddress& d, unsigned short svId,
                                     unsigned short percent)
{
    onNode(d, [a = OstrelAddressImpl(a), d = OstrelAddressImpl(d), svId, percent](Node& node) {
        node.setSVValuePercent(a, d, svId, percent);
    });
}

void ConsumerImpl::setSensorSVValuePercent(const OstrelAddress& a, const OstrelAddress& d,
                                           unsigned short svId, unsigned short percent)
{
    onNode(d, [a = OstrelAddressImpl(a), d = OstrelAddressImpl(d), svId, percent](Node& node) {
        node.setSensorSVValuePercent(a, d, svId, percent);
    });
}

void ConsumerImpl::requestStore(const OstrelAddress& a, unsigned short number, unsigned char actionCode)
{
    onNode(a, [number, actionCode](Node& node) { node.requestStore(number, actionCode); });
}

void ConsumerImpl::requestRecall(const OstrelAddress& a, unsigned short number, unsigned char actionCode)
{
    onNode(a, [number, actionCode](Node& node) { node.requestRecall(number, actionCode); });
}

void ConsumerImpl::sendVenueTable(const OstrelAddress& a, const VenueTable& table)
{
    onNode(a, [table](Node& node) { node.sendVenueTable(table); });
}

void ConsumerImpl::requestVenueTable(const OstrelAddress& a)
{
    onNode(a, [](Node& node) { node.requestVenueTable(); });
}

void ConsumerImpl::discoverNode(const OstrelAddress& a)
{
    dispatch([this, a = OstrelAddressImpl(a)] {
        const Node* node = _nodes.getNode(a);
        if (node == nullptr || !node->isConnected()) {
            _nodes.discoverNode(a.getNode());
        }
    });
}

void ConsumerImpl::sendSetAttributes(const OstrelAddress& a, const OstrelAddress& d)
{
    onNode(d, [a = OstrelAddressImpl(a), d = OstrelAddressImpl(d)](Node& node) {
        node.sendSetAttributes(a, d);
    });
}

void ConsumerImpl::sendSetSvAttributes(const OstrelAddress& a, const OstrelAddress& d, unsigned short svId)
{
    onNode(d, [a = OstrelAddressImpl(a), d = OstrelAddressImpl(d), svId](Node& node) {
        node.sendSetSvAttributes(a, d, svId);
    });
}

Consumer* ConsumerImpl::getConsumer()
{
    return this;
}

unsigned short ConsumerImpl::getPeerSessionNumber(const OstrelAddress& a)
{
    return _nodes.getPeerSessionNumber(a);
}

std::vector<unsigned short> ConsumerImpl::getNodeAddresses()
{
    std::vector<unsigned short> nodeAddresses;
    _nodes.getNodes(nodeAddresses);
    return nodeAddresses;
}

NetworkInfo ConsumerImpl::getNetworkInfo(const OstrelAddress& a)
{
    return _nodes.getNetworkInfo(a);
}

} // namespace ostrellibrary
