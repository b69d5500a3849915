#pragma once

#include <QObject>

namespace Nestra {

class MixerModel;

// The device view of the mixer's inputs and outputs.
class DeviceViewModel : public QObject
{
    Q_OBJECT

public:
    explicit DeviceViewModel(MixerModel* mixerModel = nullptr, QObject* parent = nullptr);

private:
    MixerModel* m_mixerModel;
};

} // namespace Nestra
