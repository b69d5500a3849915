#pragma once

#include <QObject>

namespace Nestra {

// A mixer effects-return channel, and the effect kinds an effects engine runs; the kind
// numbers are the ones the mixer reports.
class FXChannel : public QObject
{
    Q_OBJECT

public:
    enum FXChType
    {
        FXReverb = 0,
        FXDelay = 1,
        FXChorus = 2,
        FXRoom = 3
    };
    Q_ENUM(FXChType)

    explicit FXChannel(QObject* parent = nullptr);
};

} // namespace Nestra
