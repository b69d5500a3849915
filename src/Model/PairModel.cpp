#include "Model/PairModel.h"

namespace Nestra {

PairModel::PairModel(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
