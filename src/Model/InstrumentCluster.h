#pragma once

#include <QObject>

namespace Nestra {

// The catalogue of instruments that mixer channels can be labelled with.
class InstrumentCluster : public QObject
{
    Q_OBJECT

public:
    // One instrument of the catalogue: its type, display name, icon, the colour a strip
    // takes with it and the factory channel preset that goes with it (may be empty).
    struct Entry
    {
        int type;
        int instrument;
        const char* name;
        const char* icon;
        const char* colorCoding;
        const char* defaultPreset;
    };

    explicit InstrumentCluster(QObject* parent = nullptr);

    // The entry of an instrument under its type, or, for the type InstrNone, under the
    // first type that holds it; null for UnKnown, values outside the enumerations and an
    // instrument asked under a type that does not hold it.
    static const Entry* getInstrumentInfo(int instrument, int instrumentType);
    // The first catalogue entry of an instrument type (an InstrumentBase::Instrument), or
    // UnKnown for InstrNone and values outside the enumeration.
    static int getFirstInstrument(int instrumentType);
    // The icon's resource URL: "qrc:///Icons/<name>.png".
    static QString resStr(const QString& iconName);
};

} // namespace Nestra
