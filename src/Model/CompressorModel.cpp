#include "Model/CompressorModel.h"

namespace Nestra {

CompressorModel::CompressorModel(QObject* parent)
    : QObject(parent)
{}

void CompressorModel::setVuGateIn(double vuGateIn)
{
    m_vuGateIn = vuGateIn;
    emit vuGateInChanged();
}

void CompressorModel::setVuCompOut(double vuCompOut)
{
    m_vuCompOut = vuCompOut;
    emit vuCompOutChanged();
}

void CompressorModel::setVuCompMeter(double vuCompMeter)
{
    m_vuCompMeter = vuCompMeter;
    emit vuCompMeterChanged();
}

void CompressorModel::setGated(bool gated)
{
    m_gated = gated;
    emit gatedChanged();
}

} // namespace Nestra
