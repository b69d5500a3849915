#pragma once

#include <QObject>

namespace Nestra {

// The catalogue of instruments that mixer channels can be labelled with.
class InstrumentCluster : public QObject
{
    Q_OBJECT

public:
    explicit InstrumentCluster(QObject* parent = nullptr);

    // The first catalogue entry of an instrument type (an InstrumentBase::Instrument), or
    // UnKnown for InstrNone and values outside the enumeration.
    static int getFirstInstrument(int instrumentType);
};

} // namespace Nestra
