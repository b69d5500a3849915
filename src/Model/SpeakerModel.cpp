#include "Model/SpeakerModel.h"

namespace Nestra {

SpeakerModel::SpeakerModel(QObject* parent)
    : QObject(parent)
{}

void SpeakerModel::setDevice(Sarn::Device* device, bool)
{
    m_device = device;
}

} // namespace Nestra
