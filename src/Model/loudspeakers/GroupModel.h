#pragma once

#include <QList>
#include <QObject>

namespace Nestra {

class SpeakerModel;

// A group of loudspeakers (left or right mains or subwoofers) edited together. Its members
// are held, not owned; a linked group (the right mains of the left mains) adds its members to
// the loudspeakers a change of the group reaches.
class GroupModel : public QObject
{
    Q_OBJECT

public:
    explicit GroupModel(QObject* parent = nullptr);

    // Puts the loudspeaker at the slot (clamped to the member list); nothing for null or a
    // member.
    void insert(int slot, SpeakerModel* speaker);
    void removeSpeaker(SpeakerModel* speaker);
    const QList<SpeakerModel*>& members() const { return m_members; }
    // Adds a group whose members follow this one's in linkedSpeakers.
    void linkGroup(GroupModel* group);

    // The members in slot order, then the members of each linked group.
    QList<SpeakerModel*> linkedSpeakers() const;
    // The first of linkedSpeakers, whose settings stand for the group; null when empty.
    SpeakerModel* controllingSpeaker() const;

private:
    QList<SpeakerModel*> m_members;
    QList<GroupModel*> m_linked;
};

} // namespace Nestra
