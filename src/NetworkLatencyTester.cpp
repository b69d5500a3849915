/*
 * Runs a request and reply loop per connection and reports the gathered times on a timer.
 * StartReporting enters the connection in a map and sends the first request; each meter reply
 * arrives in SignalRaised, which sends the next one. The running timer also marks that the pauses
 * are in force, so they are set by the first loudspeaker and lifted once by StopReporting. The map
 * and m_observing are shared with the observers and are accessed under m_mutex, which is released
 * before calls to the runtime, the statistics switch or the sink.
 */
#include "NetworkLatencyTester.h"

#include "App/Ostrel3GuiApplication.h"
#include "GuiApplicationLink.h"
#include "INetworkLatencyResultSink.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "ostrel3/runtime/IGUIDConnection.h"
#include "ostrel3/runtime/OstrelMessageSignals.h"
#include "ostrel3/runtime/RunOstrel3.h"
#include "ostrel3/wire/IReplyArrived.h"
#include "sarn/runtime/Device.h"

#include <strings.h>

namespace Nestra {

namespace {

// Only replies count, and the word is compared without regard to case, so "METERS" matches while
// "MetersX" does not. The null test on the word must come first because strcasecmp needs a valid
// string.
bool isMeterReply(const Ostrel3::Message* message)
{
    return message && message->GetIsReply() && message->CommandWord() &&
           strcasecmp(message->CommandWord(), "Meters") == 0;
}

} // namespace

NetworkLatencyTester::NetworkLatencyTester(Ostrel3::IReplyArrived* replyStatistics,
                                           Ostrel3::IGUIDConnection* connections,
                                           Ostrel3::RunOstrel3* runtime, INetworkLatencyResultSink* sink,
                                           QObject* parent)
    : QObject(parent)
    , m_replyStatistics(replyStatistics)
    , m_connections(connections)
    , m_runtime(runtime)
    , m_sink(sink)
    , m_link(std::make_unique<GuiApplicationLink>())
{
    m_statsTimer.setInterval(ReportIntervalMs);
    connect(&m_statsTimer, &QTimer::timeout, this, &NetworkLatencyTester::UpdateStatsHandler);
    // Without an application object the connection handle stays empty, and disconnecting it in the
    // destructor has no effect.
    if (auto* app = GuiApplicationLink::application()) {
        m_closingNetworking = connect(app, &Ostrel3::Ostrel3GuiApplication::closingNetworking, this,
                                      &NetworkLatencyTester::StopReporting);
    }
}

NetworkLatencyTester::~NetworkLatencyTester()
{
    disconnect(m_closingNetworking);
    // A tester let go while measuring resumes what it paused; in any case its observers must
    // not reach a destroyed tester. (Once networking has stopped the timer is idle and the
    // runtime may be gone, so nothing else is touched then.)
    if (m_statsTimer.isActive()) {
        StopReporting();
    }
    detachObservers();
}

void NetworkLatencyTester::setApplicationLink(std::unique_ptr<IApplicationLink> link)
{
    // A null link is ignored and the present one kept, so m_link is never null and StartReporting
    // can use it unchecked.
    if (link) {
        m_link = std::move(link);
    }
}

void NetworkLatencyTester::StartReporting(SpeakerModel* speaker)
{
    if (!speaker || !speaker->device() || !m_link->exists()) {
        return;
    }
    if (Ostrel3::ConnectionHandle connection = m_link->connectionOf(speaker->device())) {
        StartReporting(connection, speaker);
    }
}

void NetworkLatencyTester::StartReporting(Ostrel3::ConnectionHandle connection, SpeakerModel* speaker)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A connection already in the map keeps its first loudspeaker and gets no second request.
        // Another request here would start a second loop on the same connection, as each reply
        // triggers a new send.
        if (!m_speakers.emplace(connection, speaker).second) {
            return;
        }
    }
    // Gathering is switched on before the first request leaves, so that its round trip can be
    // counted as well.
    if (m_replyStatistics) {
        m_replyStatistics->SetGatherStats(connection, true);
    }
    // An idle timer means this is the first loudspeaker. With two started in a row, the first
    // pauses the other traffic and attaches the observers; the second skips this block and only
    // sends its request.
    if (!m_statsTimer.isActive()) {
        if (m_connections) {
            m_connections->PauseBroadcasting(true);
        }
        if (m_runtime) {
            m_runtime->PauseMetersAndKeepalives(true);
        }
        m_statsTimer.start();
        attachObservers();
    }
    // This request sets the loop going. It has to follow attachObservers, or a quick reply could
    // arrive unobserved and the loop would end after one message.
    if (m_runtime) {
        m_runtime->SendGetMeters(connection);
    }
}

std::vector<SpeakerModel*> NetworkLatencyTester::GetSpeakers() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<SpeakerModel*> speakers;
    speakers.reserve(m_speakers.size());
    for (const auto& entry : m_speakers) {
        if (entry.second) {
            speakers.push_back(entry.second.data());
        }
    }
    return speakers;
}

void NetworkLatencyTester::SignalRaised(Ostrel3::MessageSignalData& data)
{
    if (!isMeterReply(data.Command())) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Replies from connections that are not under test are ignored, which also ends the loop
        // of a connection that was removed. m_observing becomes true only after attachObservers
        // has found a runtime, so the send below needs no null test.
        if (!m_observing || m_speakers.count(data.Source()) == 0) {
            return;
        }
    }
    // The next request goes out after the lock is released: sending takes the transport's
    // locks, which must never be taken inside ours.
    m_runtime->SendGetMeters(data.Source());
}

void NetworkLatencyTester::SignalRaised(Ostrel3::IOstrelSignals::ConnectionResult& result)
{
    // Only a lost connection matters here. Its entry is erased, so a loudspeaker that comes back
    // is measured again only after another StartReporting; the timer keeps running for the others.
    if (result.connected) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_observing) {
        m_speakers.erase(result.connection);
    }
}

void NetworkLatencyTester::UpdateStatsHandler()
{
    std::vector<NetworkLatencyResult> results;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        results.reserve(m_speakers.size());
        for (const auto& entry : m_speakers) {
            if (!entry.second) {
                continue;
            }
            NetworkLatencyResult result;
            result.speaker = entry.second;
            if (m_replyStatistics) {
                unsigned long long milliseconds = 0;
                if (m_replyStatistics->GetMedRoundTripMS(entry.first, milliseconds)) {
                    result.medianMs = milliseconds;
                }
                // Cleared again so that the median cannot pass for the maximum. If the median is
                // 12 and the second query fails, maxMs stays 0 instead of becoming 12.
                milliseconds = 0;
                if (m_replyStatistics->GetMaxRoundTripMS(entry.first, milliseconds)) {
                    result.maxMs = milliseconds;
                }
            }
            results.push_back(result);
        }
    }
    // Called after the lock is released, so a sink may call GetSpeakers or StopReporting without
    // blocking on m_mutex. The list can be empty, and it is reported all the same.
    if (m_sink) {
        m_sink->ReportDeviceLatency(results);
    }
}

void NetworkLatencyTester::StopReporting()
{
    // The pauses are undone only if this tester set them, so a second call does not resume
    // anything twice. Observers go first, so that later replies send no more requests while normal
    // traffic restarts.
    if (m_statsTimer.isActive()) {
        detachObservers();
        m_statsTimer.stop();
        if (m_runtime) {
            m_runtime->PauseMetersAndKeepalives(false);
        }
        if (m_connections) {
            m_connections->PauseBroadcasting(false);
        }
    }
    if (m_replyStatistics) {
        m_replyStatistics->SetGatherStats(false);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_speakers.clear();
}

void NetworkLatencyTester::attachObservers()
{
    if (!m_runtime || !m_runtime->GetConsumer()) {
        return;
    }
    {
        // The flag is set before attaching, so a signal raised right after Attach is already
        // accepted. The lock is not held during Attach, which keeps the signal's own locking out
        // of ours.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_observing = true;
    }
    Ostrel3::OstrelMessageSignals* consumer = m_runtime->GetConsumer();
    m_messageRegistration = consumer->GetMetersSignal().Attach(
        static_cast<Ostrel3::ISignalObserver<Ostrel3::MessageSignalData>*>(this));
    m_connectionRegistration = consumer->GetConnectionSignal().Attach(
        static_cast<Ostrel3::ISignalObserver<Ostrel3::IOstrelSignals::ConnectionResult>*>(this));
}

void NetworkLatencyTester::detachObservers()
{
    if (m_runtime && m_runtime->GetConsumer()) {
        Ostrel3::OstrelMessageSignals* consumer = m_runtime->GetConsumer();
        if (m_messageRegistration.connected()) {
            consumer->GetMetersSignal().Detach(m_messageRegistration);
        }
        if (m_connectionRegistration.connected()) {
            consumer->GetConnectionSignal().Detach(m_connectionRegistration);
        }
    }
    m_messageRegistration = {};
    m_connectionRegistration = {};
    // Taken only after both Detach calls, so m_mutex is not held while the signals are changed.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observing = false;
}

} // namespace Nestra
