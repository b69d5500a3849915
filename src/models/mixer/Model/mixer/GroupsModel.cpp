/*
 * Sends a sub-group's mute and solo changes to the mixer as 1 or 0, and binds the sub-group's
 * meters on construction.
 */
#include "Model/mixer/GroupsModel.h"

namespace Nestra {

GroupsModel::GroupsModel(QObject* parent)
    : MixerChModel(parent)
{
    bindMeters(modelMeterStore(), MeterId::SubGroup, m_grpnum);
}

QByteArray GroupsModel::pathPrefix() const
{
    // Gives "s.0" for the initial group number 0.
    return "s." + QByteArray::number(m_grpnum);
}

void GroupsModel::setMute(bool val, bool, bool)
{
    if (val != m_mute) {
        sendNumber("mute", val ? 1 : 0);
        m_mute = val;
        emit muteChanged(val);
    }
}

void GroupsModel::setSolo(bool val, bool, bool)
{
    if (val != m_solo) {
        sendNumber("solo", val ? 1 : 0);
        m_solo = val;
        emit soloChanged(val);
    }
}

} // namespace Nestra
