#include "Model/MasterAux.h"

namespace Nestra {

MasterAux::MasterAux(MixerModel* mixerModel, SpeakersModeModel* speakers, QObject* parent)
    : QObject(parent)
    , m_mixerModel(mixerModel)
    , m_speakers(speakers)
{}

} // namespace Nestra
