/*
 * Keeps the system pointer as given, possibly null, without owning it.
 */
#include "Model/GroupDelayModel.h"

namespace Nestra {

GroupDelayModel::GroupDelayModel(SpeakersModeModel* system, QObject* parent)
    : QObject(parent)
    , m_system(system)
{}

} // namespace Nestra
