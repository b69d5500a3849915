#pragma once

#include <QObject>
#include <QString>

namespace Nestra {

// The instrument types and instruments a mixer channel can be labelled with. Their key
// texts travel to and from the mixer, so they are spelled exactly as the mixer knows them.
class InstrumentBase : public QObject
{
    Q_OBJECT

public:
    enum InstrumentType
    {
        InstrNone = 0,
        Drums,
        Bass,
        Guitar,
        Vocal,
        Keyboard,
        Brass,
        Woodwinds,
        Strings,
        Percussion,
        DJ,
        Others
    };
    Q_ENUM(InstrumentType)

    enum Instrument
    {
        UnKnown = 0,
        Male,
        Female,
        Background,
        Speech,
        AcousticGuitar,
        ElectricGuitar,
        AcousticBass,
        ElectricBass,
        UprightBass,
        Kick,
        Snare,
        HiHat,
        Tom,
        Overhead,
        Violin,
        Viola,
        Cello,
        Bongos,
        Conga,
        Bells,
        Mallet,
        Metallic,
        Tambourine,
        Trumpet,
        Trombone,
        Tuba,
        Saxophone,
        Clarinet,
        Piano,
        Organ,
        Electric,
        DJStereo,
        Ukelele,
        Mandolin,
        Accordian,
        Harmonica,
        Mic,
        DI,
        Ebrin,
        LineIN
    };
    Q_ENUM(Instrument)

    explicit InstrumentBase(QObject* parent = nullptr);

    // The key texts; empty for a value without a key.
    static QString typeKey(int type);
    static QString instrumentKey(int instrument);
};

} // namespace Nestra
