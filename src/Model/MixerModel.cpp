#include "Model/MixerModel.h"

namespace Nestra {

MixerModel::MixerModel(QObject* parent)
    : QObject(parent)
{}

void MixerModel::unSelectAllChannels() {}

void MixerModel::sendDeviceListToAnalytics() {}

} // namespace Nestra
