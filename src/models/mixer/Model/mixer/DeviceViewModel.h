#pragma once

#include "Model/mixer/ChannelListModel.h"

namespace Nestra {

// The input channels of the connected mixer as the device view lists them.
class DeviceViewModel : public ChannelListModel
{
    Q_OBJECT

public:
    explicit DeviceViewModel(MixerModel* mixerModel, QObject* parent = nullptr);

public slots:
    // Lists inputs 0 to numInputs() - 1 afresh in one reset.
    void refreshChannels() override;
};

} // namespace Nestra
