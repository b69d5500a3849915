#include "Model/AuxMasterModel.h"

namespace Nestra {

AuxMasterModel::AuxMasterModel(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
