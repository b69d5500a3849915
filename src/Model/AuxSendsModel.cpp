/*
 * Stores the mixer model pointer without owning it; null is the default.
 */
#include "Model/AuxSendsModel.h"

namespace Nestra {

AuxSendsModel::AuxSendsModel(MixerModel* mixerModel, QObject* parent)
    : QObject(parent)
    , m_mixerModel(mixerModel)
{}

} // namespace Nestra
