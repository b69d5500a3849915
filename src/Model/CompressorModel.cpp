#include "Model/CompressorModel.h"

#include <cmath>

namespace Nestra {

CompressorModel::CompressorModel(QObject* parent)
    : QObject(parent)
{}

bool CompressorModel::storeReal(double& stored, double val, bool fromDevice, RealSignal plain, RealSignal dev)
{
    if (std::abs(stored - val) < Knee) {
        return false;
    }
    stored = val;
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
