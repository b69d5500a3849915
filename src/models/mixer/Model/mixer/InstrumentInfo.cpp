/*
 * Each setter goes through one compare, store and emit step, so a listener hears of a value only
 * when it differs from the stored one. The constructor takes the same route, starting from the
 * member defaults in the header.
 */
#include "Model/mixer/InstrumentInfo.h"

namespace Nestra {

InstrumentInfo::InstrumentInfo(InstrumentType type, Instrument instrument, const QString& name,
                               const QString& iconNormal, const QString& iconActive,
                               const QString& iconInactive, const QString& colorCoding,
                               const QString& defaultPreset)
{
    // No receiver can be connected to the new object yet, so signals emitted during these calls
    // reach nobody. Code that needs the first values must read the getters.
    setInstrumentType(type);
    setInstrument(instrument);
    setInstrumentName(name);
    setInstrumentIconNormal(iconNormal);
    setInstrumentIconsActive(iconActive);
    setInstrumentIconInactive(iconInactive);
    setInstrumentColorCoding(colorCoding);
    setDefaultPreset(defaultPreset);
}

// The member is stored before the signal goes out, so a slot that calls the getter already sees
// the new value. Setting the name "Kick" twice emits once: the second call finds both texts equal.
// An empty text equals the null QString a member starts with, so setting "" on a fresh entry
// announces nothing.
template <typename T, typename Signal>
void InstrumentInfo::change(T& stored, const T& value, Signal signal)
{
    if (stored != value) {
        stored = value;
        emit(this->*signal)(value);
    }
}

void InstrumentInfo::setInstrumentType(InstrumentType instrumentType)
{
    change(m_type, instrumentType, &InstrumentInfo::instrumentTypeChanged);
}

void InstrumentInfo::setInstrument(Instrument instrument)
{
    change(m_instrument, instrument, &InstrumentInfo::instrumentChanged);
}

void InstrumentInfo::setInstrumentName(const QString& instrumentName)
{
    change(m_name, instrumentName, &InstrumentInfo::instrumentNameChanged);
}

void InstrumentInfo::setInstrumentIconNormal(const QString& instrumentIconNormal)
{
    change(m_iconNormal, instrumentIconNormal, &InstrumentInfo::instrumentIconNormalChanged);
}

void InstrumentInfo::setInstrumentIconsActive(const QString& instrumentIconActive)
{
    change(m_iconActive, instrumentIconActive, &InstrumentInfo::instrumentIconsActiveChanged);
}

void InstrumentInfo::setInstrumentIconInactive(const QString& instrumentIconInactive)
{
    change(m_iconInactive, instrumentIconInactive, &InstrumentInfo::instrumentIconInactiveChanged);
}

void InstrumentInfo::setInstrumentColorCoding(const QString& instrumentColorCoding)
{
    change(m_colorCoding, instrumentColorCoding, &InstrumentInfo::instrumentColorCodingChanged);
}

void InstrumentInfo::setDefaultPreset(const QString& defaultPreset)
{
    change(m_defaultPreset, defaultPreset, &InstrumentInfo::defaultPresetChanged);
}

} // namespace Nestra
