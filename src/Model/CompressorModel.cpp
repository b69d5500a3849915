#include "Model/CompressorModel.h"

namespace Nestra {

CompressorModel::CompressorModel(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
