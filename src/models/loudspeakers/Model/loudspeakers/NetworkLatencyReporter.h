#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace Ostrel3 {
class IReplyArrived;
}

namespace Nestra {

class SpeakerModel;

// The command round trips of one loudspeaker connection as four texts for the screens (average,
// median, shortest and longest, "12ms", or empty while the figure is not known), refreshed every
// 500 ms. The figures come from the protocol stack's per-connection statistics; the reporter
// chooses the connection, switches the statistics on for it alone and formats them.
//
// The application object attaches the statistics source when networking starts and detaches it
// (after stopReporting) when it stops, so reporting never outlives its source. GUI thread only.
class NetworkLatencyReporter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString avgRoundTripMS READ avgRoundTripMS NOTIFY avgRoundTripMSChanged)
    Q_PROPERTY(QString medRoundTripMS READ medRoundTripMS NOTIFY medRoundTripMSChanged)
    Q_PROPERTY(QString minRoundTripMS READ minRoundTripMS NOTIFY minRoundTripMSChanged)
    Q_PROPERTY(QString maxRoundTripMS READ maxRoundTripMS NOTIFY maxRoundTripMSChanged)

public:
    static constexpr int UpdateIntervalMs = 500;

    explicit NetworkLatencyReporter(QObject* parent = nullptr);
    ~NetworkLatencyReporter() override;

    // Where round-trip statistics are read from: the running protocol stack's command queue,
    // or null while networking is stopped. Not owned.
    void SetReporter(Ostrel3::IReplyArrived* source) { m_source = source; }
    Ostrel3::IReplyArrived* reporter() const { return m_source; }

    // For tests: the refresh period.
    void setUpdateIntervalMs(int ms) { m_timer.setInterval(ms); }

    QString avgRoundTripMS() const { return m_avg; }
    QString medRoundTripMS() const { return m_med; }
    QString minRoundTripMS() const { return m_min; }
    QString maxRoundTripMS() const { return m_max; }
    // The connection watched, or null.
    Ostrel3::ConnectionHandle watched() const { return m_watched; }
    bool isReporting() const { return m_timer.isActive(); }

public slots:
    // Reads the four figures afresh; a text that changed announces itself.
    void UpdateStatsHandler();
    // Watches the connection, gathering statistics for it alone. Nothing without a connection
    // or a source, or for the connection already watched (its statistics are kept).
    void startReporting(Ostrel3::ConnectionHandle device);
    // The same for the connection that carries a loudspeaker's device, as the service locator's
    // application object has it; nothing without one.
    void qmlStartReporting(Nestra::SpeakerModel* speaker);
    // Stops the refresh, forgets the connection and empties the texts, announcing all four.
    // Gathering is left as it is.
    void stopReporting();

signals:
    void avgRoundTripMSChanged();
    void medRoundTripMSChanged();
    void minRoundTripMSChanged();
    void maxRoundTripMSChanged();

private:
    Ostrel3::IReplyArrived* m_source = nullptr;
    Ostrel3::ConnectionHandle m_watched = nullptr;
    QTimer m_timer;
    QString m_avg;
    QString m_med;
    QString m_min;
    QString m_max;
};

} // namespace Nestra
