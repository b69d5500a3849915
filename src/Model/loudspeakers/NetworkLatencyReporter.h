#pragma once

#include <QObject>

namespace Ostrel3 {
class IReplyArrived;
}

namespace Nestra {

// Collects the network latency measured to each loudspeaker for the screens.
class NetworkLatencyReporter : public QObject
{
    Q_OBJECT

public:
    explicit NetworkLatencyReporter(QObject* parent = nullptr);

    // Where round-trip statistics are read from: the running protocol stack's command queue,
    // or null while networking is stopped. Not owned.
    void SetReporter(Ostrel3::IReplyArrived* source) { m_source = source; }
    Ostrel3::IReplyArrived* reporter() const { return m_source; }
    // Stops measuring and forgets the loudspeaker measured.
    void stopReporting();

signals:
    void reportingStopped();

private:
    Ostrel3::IReplyArrived* m_source = nullptr;
};

} // namespace Nestra
