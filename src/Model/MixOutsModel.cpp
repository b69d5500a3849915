/*
 * Stores the two model pointers it is given and neither creates nor deletes them.
 */
#include "Model/MixOutsModel.h"

namespace Nestra {

MixOutsModel::MixOutsModel(MixerModel* mixerModel, SpeakersModeModel* speakers, QObject* parent)
    : QObject(parent)
    , m_mixerModel(mixerModel)
    , m_speakers(speakers)
{}

} // namespace Nestra
