#include "Model/ChModel.h"

namespace Nestra {

ChModel::ChModel(QObject* parent)
    : QObject(parent)
{}

void ChModel::setSelected(bool selected)
{
    m_selected = selected;
}

} // namespace Nestra
