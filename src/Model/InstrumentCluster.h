#pragma once

#include <QObject>

namespace Nestra {

// The catalogue of instruments that mixer channels can be labelled with.
class InstrumentCluster : public QObject
{
    Q_OBJECT

public:
    explicit InstrumentCluster(QObject* parent = nullptr);
};

} // namespace Nestra
