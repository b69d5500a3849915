/*
 * Holds an ordered set of loudspeakers and a list of linked groups. Insertion watches each member
 * for destruction, so the list keeps no dangling pointer, and the controlling loudspeaker is
 * derived from the combined list on each call.
 */
#include "Model/loudspeakers/GroupModel.h"

#include "Model/loudspeakers/SpeakerModel.h"

#include <algorithm>

namespace Nestra {

GroupModel::GroupModel(QObject* parent)
    : QObject(parent)
{}

void GroupModel::insert(int slot, SpeakerModel* speaker)
{
    if (!speaker || m_members.contains(speaker)) {
        return;
    }
    // With two members, slot 9 becomes 2 and slot -1 becomes 0.
    m_members.insert(std::clamp(slot, 0, int(m_members.size())), speaker);
    // The system model owns its loudspeakers and may delete one that is still placed.
    connect(speaker, &QObject::destroyed, this, [this, speaker] { m_members.removeAll(speaker); });
}

void GroupModel::removeSpeaker(SpeakerModel* speaker)
{
    if (speaker) {
        // Without this, taking a loudspeaker out and inserting it again would leave two destroyed
        // connections.
        disconnect(speaker, &QObject::destroyed, this, nullptr);
    }
    m_members.removeAll(speaker);
}

void GroupModel::linkGroup(GroupModel* group)
{
    if (group && group != this && !m_linked.contains(group)) {
        m_linked.append(group);
    }
}

QList<SpeakerModel*> GroupModel::linkedSpeakers() const
{
    QList<SpeakerModel*> speakers = m_members;
    // Links are followed one level deep, so groups that link to each other cause no endless walk.
    for (const GroupModel* group : m_linked) {
        speakers += group->m_members;
    }
    return speakers;
}

SpeakerModel* GroupModel::controllingSpeaker() const
{
    const QList<SpeakerModel*> speakers = linkedSpeakers();
    return speakers.isEmpty() ? nullptr : speakers.front();
}

} // namespace Nestra
