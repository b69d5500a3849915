#include "Model/ViewGroupModel.h"

namespace Nestra {

ViewGroupModel::ViewGroupModel(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
