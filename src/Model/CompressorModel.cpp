/*
 * Keeps the compressor settings and tells listeners where a change came from. The real settings
 * share storeReal, which filters out tiny moves and picks the plain or the dev signal; the two
 * switches do this themselves. Meter levels are not kept here: they are read from the bound store
 * when asked for, and announceMeter only passes on a change.
 */
#include "Model/CompressorModel.h"

#include "Model/MeterStore.h"

#include <cmath>

namespace Nestra {

CompressorModel::CompressorModel(QObject* parent)
    : QObject(parent)
{}

// Reads 0 until bindMeters has supplied a store, so the gain-reduction meter also reads 0 then,
// not its resting 1.
double CompressorModel::meter(MeterId::Reading reading) const
{
    return m_meters ? m_meters->value(m_meterId.with(reading)) : 0.0;
}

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
    // Readings that belong to other parts of the strip are ignored.
    default:
        break;
    }
}

bool CompressorModel::storeReal(double& stored, double val, bool fromDevice, RealSignal plain, RealSignal dev)
{
    // Compares with the last stored value, so slow moves add up: from 0.5, 0.50006 is dropped and
    // 0.50012 is stored.
    if (std::abs(stored - val) < Knee) {
        return false;
    }
    stored = val;
    // Calls the chosen signal through its member pointer; exactly one of the two fires for a
    // stored value.
    emit(this->*(fromDevice ? dev : plain))(val);
    return true;
}

void CompressorModel::setIsBypassed(bool val, bool fromDevice)
{
    m_bypassed = val;
    if (fromDevice) {
        emit devBypassedChanged(val);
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

} // namespace Nestra
