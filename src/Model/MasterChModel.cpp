#include "Model/MasterChModel.h"

namespace Nestra {

MasterChModel::MasterChModel(QObject* parent)
    : ChModel(parent)
{}

} // namespace Nestra
