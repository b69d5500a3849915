/*
 * Exposes eight values as Qt properties that can be read, written and watched. Each property ties
 * a getter, a slot and a change signal to one private member, and the slots share the private
 * template change() to decide whether there is anything to announce.
 */
#pragma once

#include "Model/mixer/InstrumentBase.h"

#include <QString>

namespace Nestra {

// One entry the screens list: an instrument of the catalogue, or a row of the list of
// instrument types (instrument UnKnown, no colour, no preset). Icons are resource URLs.
class InstrumentInfo : public InstrumentBase
{
    Q_OBJECT
    Q_PROPERTY(Nestra::InstrumentBase::InstrumentType instrumentType READ instrumentType WRITE
                   setInstrumentType NOTIFY instrumentTypeChanged)
    Q_PROPERTY(Nestra::InstrumentBase::Instrument instrument READ instrument WRITE setInstrument NOTIFY
                   instrumentChanged)
    Q_PROPERTY(
        QString instrumentName READ instrumentName WRITE setInstrumentName NOTIFY instrumentNameChanged)
    Q_PROPERTY(QString instrumentIconNormal READ instrumentIconNormal WRITE setInstrumentIconNormal NOTIFY
                   instrumentIconNormalChanged)
    Q_PROPERTY(QString instrumentIconActive READ instrumentIconActive WRITE setInstrumentIconsActive NOTIFY
                   instrumentIconsActiveChanged)
    Q_PROPERTY(QString instrumentIconInactive READ instrumentIconInactive WRITE setInstrumentIconInactive
                   NOTIFY instrumentIconInactiveChanged)
    Q_PROPERTY(QString instrumentColorCoding READ instrumentColorCoding WRITE setInstrumentColorCoding NOTIFY
                   instrumentColorCodingChanged)
    Q_PROPERTY(QString defaultPreset READ defaultPreset WRITE setDefaultPreset NOTIFY defaultPresetChanged)

public:
    // The last six arguments are all strings, so two of them in the wrong order still compile; the
    // icons go normal, active, inactive. No parent is taken: whoever creates an entry must delete
    // it or give it a parent afterwards.
    InstrumentInfo(InstrumentType type, Instrument instrument, const QString& name, const QString& iconNormal,
                   const QString& iconActive, const QString& iconInactive, const QString& colorCoding,
                   const QString& defaultPreset);

    // The getters return copies; for the texts that is cheap, since QString shares its data until
    // one side is modified.
    InstrumentType instrumentType() const { return m_type; }
    Instrument instrument() const { return m_instrument; }
    QString instrumentName() const { return m_name; }
    QString instrumentIconNormal() const { return m_iconNormal; }
    QString instrumentIconActive() const { return m_iconActive; }
    QString instrumentIconInactive() const { return m_iconInactive; }
    // "#rrggbb", the colour a strip takes with the instrument.
    QString instrumentColorCoding() const { return m_colorCoding; }
    // The factory channel preset loaded with the instrument; may be empty.
    QString defaultPreset() const { return m_defaultPreset; }

public slots:
    // Each stores and announces a value that differs from the stored one.
    void setInstrumentType(Nestra::InstrumentBase::InstrumentType instrumentType);
    // The enum types carry their full scope here, in the signals and in the properties because moc
    // records type names as text, and string-based connections and property lookups compare that
    // text.
    void setInstrument(Nestra::InstrumentBase::Instrument instrument);
    void setInstrumentName(const QString& instrumentName);
    void setInstrumentIconNormal(const QString& instrumentIconNormal);
    // The slot and its signal say "IconsActive" while the property and getter say "IconActive"; a
    // lookup by name has to use the exact spelling of each.
    void setInstrumentIconsActive(const QString& instrumentIconActive);
    void setInstrumentIconInactive(const QString& instrumentIconInactive);
    // The text is stored as given, so keeping to the "#rrggbb" form is up to the caller.
    void setInstrumentColorCoding(const QString& instrumentColorCoding);
    void setDefaultPreset(const QString& defaultPreset);

signals:
    // Every change signal carries the new value, which the matching getter returns by then too.
    void instrumentTypeChanged(Nestra::InstrumentBase::InstrumentType instrumentType);
    void instrumentChanged(Nestra::InstrumentBase::Instrument instrument);
    void instrumentNameChanged(const QString& instrumentName);
    void instrumentIconNormalChanged(const QString& instrumentIconNormal);
    void instrumentIconsActiveChanged(const QString& instrumentIconActive);
    void instrumentIconInactiveChanged(const QString& instrumentIconInactive);
    void instrumentColorCodingChanged(const QString& instrumentColorCoding);
    void defaultPresetChanged(const QString& defaultPreset);

private:
    // Only declared here; the body is in the .cpp file, so calls have to stay there. A call from
    // another source file would compile but find no instantiation to link with.
    template <typename T, typename Signal>
    void change(T& stored, const T& value, Signal signal);

    // The two enums need these starting values: the constructor's setters compare with the member
    // before writing it, and reading an uninitialised one would be undefined. An entry built with
    // InstrNone or UnKnown thus emits no signal for that member.
    InstrumentType m_type = InstrNone;
    Instrument m_instrument = UnKnown;
    QString m_name;
    QString m_iconNormal;
    QString m_iconActive;
    QString m_iconInactive;
    QString m_colorCoding;
    QString m_defaultPreset;
};

} // namespace Nestra
