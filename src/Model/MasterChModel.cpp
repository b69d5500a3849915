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

} // namespace Nestra
