/*
 * Stores the mixer model pointer without owning it; null is the default.
 */
#include "Model/DeviceViewModel.h"

namespace Nestra {

DeviceViewModel::DeviceViewModel(MixerModel* mixerModel, QObject* parent)
    : QObject(parent)
    , m_mixerModel(mixerModel)
{}

} // namespace Nestra
