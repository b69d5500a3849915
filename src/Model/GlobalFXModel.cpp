#include "Model/GlobalFXModel.h"

namespace Nestra {

GlobalFXModel::GlobalFXModel(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
