#include "Model/ChModel.h"

namespace Nestra {

ChModel::ChModel(QObject* parent)
    : QObject(parent)
    , m_dynModel(new CompressorModel(this))
    , m_eqModel(new EqModel(this))
{}

void ChModel::setSelected(bool selected)
{
    m_selected = selected;
}

} // namespace Nestra
