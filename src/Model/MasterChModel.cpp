#include "Model/MasterChModel.h"

#include "Model/CompressorModel.h"

namespace Nestra {

MasterChModel::MasterChModel(QObject* parent)
    : ChModel(parent)
    , m_compressor(new CompressorModel(this))
{}

void MasterChModel::setMuteAll(quint64 mask, bool)
{
    m_muteAll = mask;
}

void MasterChModel::setVuPostL(double val)
{
    m_vuPostL = val;
    emit vuPostLChanged();
}

void MasterChModel::setVuPostFaderL(double val)
{
    m_vuPostFaderL = val;
    emit vuPostFaderLChanged();
}

void MasterChModel::setVuPostR(double val)
{
    m_vuPostR = val;
    emit vuPostRChanged();
}

void MasterChModel::setVuPostFaderR(double val)
{
    m_vuPostFaderR = val;
    emit vuPostFaderRChanged();
}

} // namespace Nestra
