/*
 * Stores the device builder pointer, which may be null, for the loudspeaker products.
 */
#include "Model/TraveskInformation.h"

namespace Nestra {

TraveskInformation::TraveskInformation(DeviceBuilder* builder, QObject* parent)
    : QObject(parent)
    , m_builder(builder)
{}

void TraveskInformation::initDevices() {}

} // namespace Nestra
