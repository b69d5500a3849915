#include "Model/SpeakerModel.h"

namespace Nestra {

SpeakerModel::SpeakerModel(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
