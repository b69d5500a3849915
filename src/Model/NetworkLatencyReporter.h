#pragma once

#include <QObject>

namespace Nestra {

// Collects the network latency measured to each loudspeaker for the screens.
class NetworkLatencyReporter : public QObject
{
    Q_OBJECT

public:
    explicit NetworkLatencyReporter(QObject* parent = nullptr);
};

} // namespace Nestra
