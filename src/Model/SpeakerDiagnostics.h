#pragma once

#include <QObject>

namespace Nestra {

// The latency diagnosis of one loudspeaker: number, name, median, maximum and quality.
class SpeakerDiagnostics : public QObject
{
    Q_OBJECT

public:
    explicit SpeakerDiagnostics(QObject* parent = nullptr);
};

} // namespace Nestra
