#pragma once

#include "Model/loudspeakers/ILatencyTester.h"
#include "NetworkLatencyResult.h"

#include "ostrel3/wire/ConnectionHandle.h"
#include "ostrel3/wire/IOstrelSignals.h"
#include "ostrel3/wire/ISignalObserver.h"
#include "ostrel3/wire/MessageSignalData.h"
#include "ostrel3/wire/Signal.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Ostrel3 {
class IGUIDConnection;
class IReplyArrived;
class RunOstrel3;
} // namespace Ostrel3

namespace Nestra {

class IApplicationLink;
class INetworkLatencyResultSink;
class SpeakerModel;

// Measures how quickly loudspeakers answer: keeps one meter request in flight per loudspeaker
// under test (each reply sends the next one) while the command queue gathers round trips,
// and every 500 ms hands each loudspeaker's median and maximum to the result sink. While it
// measures, the runtime's own meter polling and keep-alives and the discovery broadcast are
// paused, so they do not disturb the figures.
//
// StartReporting, StopReporting and the reports run on the GUI thread; the two observers run
// on the protocol library's I/O thread.
class NetworkLatencyTester : public QObject,
                             public ILatencyTester,
                             public Ostrel3::ISignalObserver<Ostrel3::IOstrelSignals::ConnectionResult>,
                             public Ostrel3::ISignalObserver<Ostrel3::MessageSignalData>
{
    Q_OBJECT

public:
    static constexpr int ReportIntervalMs = 500;

    // None of the interfaces is owned; they must outlive the tester.
    NetworkLatencyTester(Ostrel3::IReplyArrived* replyStatistics, Ostrel3::IGUIDConnection* connections,
                         Ostrel3::RunOstrel3* runtime, INetworkLatencyResultSink* sink,
                         QObject* parent = nullptr);
    ~NetworkLatencyTester() override;

    // Where the loudspeakers' connections are looked up (the application object by default).
    void setApplicationLink(std::unique_ptr<IApplicationLink> link);

    // Measures a loudspeaker on the connection of its framework device; a loudspeaker without
    // device or connection is not measured.
    void StartReporting(SpeakerModel* speaker) override;
    void StartReporting(Ostrel3::ConnectionHandle connection, SpeakerModel* speaker);
    // The loudspeakers under test that still exist, in connection order.
    std::vector<SpeakerModel*> GetSpeakers() const;
    bool isMeasuring() const { return m_statsTimer.isActive(); }

    void SignalRaised(Ostrel3::MessageSignalData& data) override;
    void SignalRaised(Ostrel3::IOstrelSignals::ConnectionResult& result) override;

public slots:
    void StopReporting() override;
    void UpdateStatsHandler();

private:
    void attachObservers();
    void detachObservers();

    Ostrel3::IReplyArrived* m_replyStatistics;
    Ostrel3::IGUIDConnection* m_connections;
    Ostrel3::RunOstrel3* m_runtime;
    INetworkLatencyResultSink* m_sink;
    std::unique_ptr<IApplicationLink> m_link;

    mutable std::mutex m_mutex;
    // A loudspeaker deleted while it is measured reads as null and is no longer reported.
    std::map<Ostrel3::ConnectionHandle, QPointer<SpeakerModel>> m_speakers;
    // Set under the mutex while the observers are attached; an observer call that comes
    // after they were detached finds it false and does nothing.
    bool m_observing = false;

    Ostrel3::Signal<Ostrel3::IOstrelSignals::ConnectionResult>::Connection m_connectionRegistration;
    Ostrel3::Signal<Ostrel3::MessageSignalData>::Connection m_messageRegistration;
    QTimer m_statsTimer;
    QMetaObject::Connection m_closingNetworking;
};

} // namespace Nestra
