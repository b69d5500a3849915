#pragma once

#include "ostrel3/services/Disco.h"
#include "ostrel3/transport/TimerEventSink.h"
#include "ostrel3/wire/ISignalObserver.h"
#include "ostrel3/wire/MessageSignalData.h"
#include "ostrel3/wire/NetworkInfo.h"
#include "ostrel3/wire/SignalAttachments.h"

#include <boost/uuid/uuid.hpp>

#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <utility>

namespace Ostrel3 {

class IAppDiscoInfoProvider;
class IOstrelLibrary;
class Timer;

// Answers Disco queries with this node's identity and the network information of the
// adapter its stack was started on: over TCP at once on the query's connection; queries
// that came by UDP are queued and broadcast to all hosts at the protocol port, the first
// after a random 0 to 199 ms and each further one 10 ms after the previous.
class DiscoResponder : public ISignalObserver<MessageSignalData>, public TimerEventSink
{
public:
    DiscoResponder(IOstrelLibrary& library, Signal<MessageSignalData>& discoSignal, const NetworkInfo& info,
                   const IAppDiscoInfoProvider& provider);
    // Drops the queued replies unsent.
    ~DiscoResponder() override;

    void SignalRaised(MessageSignalData& data) override;
    bool OnTimeout(Timer& timer) override;

    // The reply to a query: each recognised item of the query (names compared without
    // case), in the query's order, with this node's value.
    Disco PrepareDiscoReply(const Message& query) const;
    const boost::uuids::uuid& GetLocalGUID() const;

    // The range of the random delay before the first queued reply, and the spacing of the
    // others (milliseconds; 200 and 10 unless changed).
    void SetReplyTimings(int firstDelayRange, int spacing);

private:
    std::string ItemValue(const std::string& name) const;

    IOstrelLibrary& m_library;
    NetworkInfo m_info;
    const IAppDiscoInfoProvider& m_provider;

    std::mutex m_mutex;
    std::unique_ptr<Timer> m_timer;
    std::deque<std::pair<ConnectionHandle, ByteVector>> m_pending;
    std::minstd_rand m_random;
    int m_firstDelayRange = 200;
    int m_spacing = 10;
    SignalAttachments m_attachments;
};

} // namespace Ostrel3
