#include "Model/FxModel.h"

namespace Nestra {

FxModel::FxModel(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
