/*
 * Fills the list with the mixer's inputs at construction and again on each refresh.
 */
#include "Model/mixer/DeviceViewModel.h"

namespace Nestra {

DeviceViewModel::DeviceViewModel(MixerModel* mixerModel, QObject* parent)
    : ChannelListModel(mixerModel, parent)
{
    refreshChannels();
}

void DeviceViewModel::refreshChannels()
{
    resetChannels(inputs());
}

} // namespace Nestra
