#pragma once

#include <QObject>

namespace Nestra {

// The mixer text-protocol engine with its command queue.
class MixerConnect : public QObject
{
    Q_OBJECT

public:
    explicit MixerConnect(QObject* parent = nullptr);
};

} // namespace Nestra
