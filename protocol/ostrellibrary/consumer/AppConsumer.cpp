#include "ostrellibrary/consumer/AppConsumer.h"

#include "ostrellibrary/codec/OstrelAddress.h"
#include "ostrellibrary/nodes/Nodes.h"
#include "ostrellibrary/transport/Timer.h"

namespace ostrellibrary {

AppConsumer::AppConsumer(MessageHandler& handler, Nodes& nodes, const OstrelAddress& hostAddress,
                         const DispatchUtil& dispatch)
    : ConsumerImpl(handler, nodes, hostAddress, dispatch)
{}

AppConsumer::~AppConsumer()
{
    _dispatch.runAndWait([this] {
        stopAnnounce();
        retire();
    });
}

void AppConsumer::StartDiscoAnnounce()
{
    dispatch([this] { startAnnounce(); });
}

void AppConsumer::StopDiscoAnnounce()
{
    dispatch([this] { stopAnnounce(); });
}

void AppConsumer::startAnnounce()
{
    stopAnnounce();
    _announceCount = 0;
    _announceTimer = std::make_unique<Timer>(_dispatch.ioService);
    _announceTimer->subscribe(this);
    _announceTimer->start(_nodes.getSettings().announcePeriodMs);
}

void AppConsumer::stopAnnounce()
{
    if (!_announceTimer) {
        return;
    }
    _announceTimer->stop();
    _announceTimer.reset();
}

void AppConsumer::onTimeout(const Timer& timer)
{
    if (!_dispatch.isIoThread() || &timer != _announceTimer.get()) {
        return;
    }
    _nodes.discoverNode(OstrelAddress::BroadcastNode);
    if (++_announceCount >= AnnounceQueries) {
        stopAnnounce();
    }
}

void AppConsumer::setSVValuesFromSVIDInfo(const OstrelAddress& a, const OstrelAddress& d,
                                          const SVValueList& values)
{
    setSVValues(a, d, values);
}

void AppConsumer::receiveSVValues(const OstrelAddress& a, const std::vector<unsigned short>& svIds)
{
    consumeSVValues(a, svIds.data(), svIds.size());
}

// NOLINTBEGIN(bugprone-virtual-near-miss): the application's names, not overrides
std::vector<unsigned short> AppConsumer::GetNodeAddresses()
{
    return getNodeAddresses();
}

NetworkInfo AppConsumer::GetNetworkInfo(const OstrelAddress& a)
{
    return getNetworkInfo(a);
}
// NOLINTEND(bugprone-virtual-near-miss)

} // namespace ostrellibrary
