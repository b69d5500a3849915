#include "Model/loudspeakers/TraveskDevice.h"

namespace Nestra {

TraveskDevice::TraveskDevice(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
