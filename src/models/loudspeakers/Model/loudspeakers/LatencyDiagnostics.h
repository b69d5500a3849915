#pragma once

#include "Model/loudspeakers/NetworkLatencyResultSink.h"
#include "SpeakerDiagnostics.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <mutex>

namespace Nestra {

class ILatencyTester;
class SpeakerListModel;
class SpeakerModel;

// The latency diagnosis of the found loudspeakers: each loudspeaker is measured alone for one
// period and gets a numbered record, then all of them together for one more period, which
// gives the system record (the mean of the medians, the greatest maximum). A run with three
// loudspeakers thus takes four periods.
class LatencyDiagnostics : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultPeriodMs = 5000;

    // Makes the tester of a run for the sink, or null when no application object runs.
    using TesterFactory = std::function<std::unique_ptr<ILatencyTester>(INetworkLatencyResultSink& sink)>;

    explicit LatencyDiagnostics(const SpeakerListModel& found, QObject* parent = nullptr);
    ~LatencyDiagnostics() override;

    // The tester's maker, which the application hands over; until then (and when set empty)
    // there is no tester and a run finds every loudspeaker unmeasured.
    void setTesterFactory(TesterFactory factory);
    // How long each measurement lasts (5000 ms).
    void setPeriodMs(int periodMs) { m_timer.setInterval(periodMs); }
    int periodMs() const { return m_timer.interval(); }

    // Starts a run over the loudspeakers found now. Without loudspeakers, or without an
    // application object to measure through, the run ends at once and `notice` says why.
    void runDiags();
    // Ends a run at once; the records made so far stay.
    void stopDiags();
    // Stops the tester but keeps the run's position.
    void stopLatencyTesting();
    // Deletes the records and clears the system record's number and name.
    void clearDiagMsgs();

    bool inDiag() const { return m_index >= 0; }
    // Why the last run ended without measuring; empty once a run measures or is cleared.
    const QString& notice() const { return m_notice; }
    SpeakerDiagnostics* systemDiagnostics() { return &m_system; }
    // A copy of the records, in order.
    QList<SpeakerDiagnostics*> messages() const;
    // The records for the screens: a list they can read, not change.
    QQmlListProperty<SpeakerDiagnostics> messageList(QObject* owner);

signals:
    void diagMsgsChanged();
    void inDiagChanged();
    void systemDiagnosticsChanged();
    void noticeChanged();

private:
    void startLatencyTesting();
    void setNotice(const QString& notice);
    // Ends a run that cannot measure anything and says why.
    void endUnmeasured(const QString& notice);
    void diagTimeout();
    void dropTester();
    void startNextSingle();
    static int messageCount(QQmlListProperty<SpeakerDiagnostics>* list);
    static SpeakerDiagnostics* messageAt(QQmlListProperty<SpeakerDiagnostics>* list, int index);

    const SpeakerListModel& m_found;
    TesterFactory m_testerFactory;
    QTimer m_timer;
    // Guarded: a loudspeaker lost and deleted during the run reads as null.
    QList<QPointer<SpeakerModel>> m_list;
    int m_index = -1;
    NetworkLatencyResultSink m_sink;
    std::unique_ptr<ILatencyTester> m_tester;
    mutable std::mutex m_messagesMutex;
    QList<SpeakerDiagnostics*> m_messages;
    SpeakerDiagnostics m_system;
    QString m_notice;
};

} // namespace Nestra
