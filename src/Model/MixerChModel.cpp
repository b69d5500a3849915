#include "Model/MixerChModel.h"

namespace Nestra {

MixerChModel::MixerChModel(QObject* parent)
    : ChModel(parent)
{}

} // namespace Nestra
