/*
 * Holds a strip's dynamics settings and passes each stored change on through one signal, chosen by
 * where the change came from. The real settings share storeReal for this, and a reset goes through
 * resetReal, which uses the plain signals alone. Meters take another path: they live in a bound
 * MeterStore or, without one, in four slots of the model, and announceMeter maps a reading to its
 * signal in both cases. Snapshots go through the Qt properties by name.
 */
#include "Model/parameters/CompressorModel.h"

#include "Model/parameters/MeterStore.h"

#include <cmath>

namespace Nestra {

namespace {

// Index of a dynamics reading in an unbound model's own meters.
int ownMeterIndex(MeterId::Reading reading)
{
    switch (reading) {
    case MeterId::GateIn:
        return 0;
    case MeterId::CompOut:
        return 1;
    case MeterId::GainReduction:
        return 2;
    case MeterId::Gated:
        return 3;
    default:
        // For a reading without a slot, meter() gives 0.0 and writeMeter() drops the value.
        return -1;
    }
}

} // namespace

CompressorModel::CompressorModel(QObject* parent)
    : QObject(parent)
{}

// The store is kept as a bare pointer and not owned, so it must stay alive while bound. Values
// already in the model's own slots are not carried over; binding null makes those slots current
// again.
void CompressorModel::bindMeters(MeterStore* store, MeterId strip)
{
    m_meters = store;
    m_meterId = strip;
}

double CompressorModel::meter(MeterId::Reading reading) const
{
    if (m_meters) {
        return m_meters->value(m_meterId.with(reading));
    }
    const int index = ownMeterIndex(reading);
    return index >= 0 ? m_ownMeters[index] : 0.0;
}

void CompressorModel::writeMeter(MeterId::Reading reading, double value)
{
    // A changed value in a strip's store reaches the strip, which announces it here; an
    // unchanged one is announced all the same.
    if (m_meters) {
        // Announcing here after a real change as well would emit the signal twice.
        if (!m_meters->set(m_meterId.with(reading), value)) {
            announceMeter(reading, value);
        }
        return;
    }
    const int index = ownMeterIndex(reading);
    if (index >= 0) {
        m_ownMeters[index] = value;
        announceMeter(reading, value);
    }
}

// Stores nothing, so the value must be in place before the call: gatedChanged carries no value and
// its listeners have to read gated().
void CompressorModel::announceMeter(MeterId::Reading reading, double value)
{
    switch (reading) {
    case MeterId::GateIn:
        emit vuGateInChanged(value);
        break;
    case MeterId::CompOut:
        emit vuCompOutChanged(value);
        break;
    case MeterId::GainReduction:
        emit vuCompMeterChanged(value);
        break;
    case MeterId::Gated:
        emit gatedChanged();
        break;
    default:
        break;
    }
}

bool CompressorModel::storeReal(double& stored, double val, bool fromDevice, RealSignal plain, RealSignal dev)
{
    // The distance is taken from the stored value, not from the last one offered, so small steps
    // add up: from 0.5, a move to 0.50006 is ignored, but 0.50012 after it is 0.00012 away and is
    // stored.
    if (std::abs(stored - val) < Knee) {
        return false;
    }
    // Stored before the signal, so a slot that reads the setting sees the new value, and one that
    // writes the same value back ends at the check above.
    stored = val;
    emit(this->*(fromDevice ? dev : plain))(val);
    return true;
}

void CompressorModel::resetReal(double& stored, double val, RealSignal plain)
{
    if (std::abs(stored - val) >= Knee) {
        stored = val;
        emit(this->*plain)(val);
    }
}

void CompressorModel::setIsBypassed(bool val, bool fromDevice)
{
    m_bypassed = val;
    if (fromDevice) {
        emit devDynBypassedChanged(val);
    } else {
        emit bypassedChanged(val);
    }
}

void CompressorModel::setThreshold(double val, bool fromDevice)
{
    storeReal(m_threshold, val, fromDevice, &CompressorModel::thresholdChanged,
              &CompressorModel::devThresholdChanged);
}

void CompressorModel::setNormRatio(double val, bool fromDevice)
{
    storeReal(m_normRatio, val, fromDevice, &CompressorModel::normRatioChanged,
              &CompressorModel::devNormRatioChanged);
}

void CompressorModel::setGateLvl(double val, bool fromDevice)
{
    storeReal(m_gateLvl, val, fromDevice, &CompressorModel::gateLvlChanged,
              &CompressorModel::devGateLvlChanged);
}

void CompressorModel::setAttack(double val, bool fromDevice)
{
    storeReal(m_attack, val, fromDevice, &CompressorModel::attackChanged, &CompressorModel::devAttackChanged);
}

void CompressorModel::setRelease(double val, bool fromDevice)
{
    storeReal(m_release, val, fromDevice, &CompressorModel::releaseChanged,
              &CompressorModel::devReleaseChanged);
}

void CompressorModel::setGain(double val, bool fromDevice)
{
    storeReal(m_gain, val, fromDevice, &CompressorModel::gainChanged, &CompressorModel::devGainChanged);
}

void CompressorModel::setSoftKnee(bool val, bool fromDevice)
{
    if (val == m_softKnee) {
        return;
    }
    m_softKnee = val;
    if (fromDevice) {
        emit devSoftKneeChanged(val);
    } else {
        emit softKneeChanged(val);
    }
}

void CompressorModel::setGainReduction(double val)
{
    m_gainReduction = val;
    emit gainReductionChanged();
}

void CompressorModel::clear()
{
    m_bypassed = false;
    m_threshold = 0.75;
    m_normRatio = 0.33;
    m_gain = 0.0;
    m_attack = 0.0;
    m_release = 0.0;
}

// On a new model the threshold moves from 0.75 to 0.0 and is announced, while attack and release
// already stand at 0.0 and stay silent.
void CompressorModel::ResetToDefault()
{
    resetReal(m_threshold, defaultThreshold(), &CompressorModel::thresholdChanged);
    resetReal(m_normRatio, defaultRatio(), &CompressorModel::normRatioChanged);
    resetReal(m_gain, defaultGain(), &CompressorModel::gainChanged);
    resetReal(m_attack, defaultAttack(), &CompressorModel::attackChanged);
    resetReal(m_release, defaultRelease(), &CompressorModel::releaseChanged);
}

void CompressorModel::onDeviceDeleting(Sarn::Device* device)
{
    // Compares addresses only and never uses the device, which is being deleted.
    if (m_device == device) {
        m_device = nullptr;
    }
}

// Both serialize and deserialize take their names from here, so the two directions cover the same
// properties.
QStringList CompressorModel::snapshotNames(const QObject* object)
{
    return allPropertiesBut(
        object, {QStringLiteral("objectName"), QStringLiteral("rmsMeter"), QStringLiteral("gainReduction")});
}

QVariant CompressorModel::serialize() const
{
    QVariantMap map;
    qobject2qvariant(this, map, snapshotNames(this));
    return map;
}

void CompressorModel::deserialize(const QVariant& value)
{
    // Property writes leave fromDevice at false, so restored settings are announced through the
    // plain signals, like changes made on the screens. A value that holds no map becomes an empty
    // one.
    qvariant2qobject(value.toMap(), this, snapshotNames(this));
}

} // namespace Nestra
