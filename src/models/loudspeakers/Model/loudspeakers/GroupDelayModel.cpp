/*
 * Reads the delay from one loudspeaker but writes it to the whole selected group. The controlling
 * loudspeaker and the group are looked up in the system model on every call, so a new selection
 * counts at once.
 */
#include "Model/loudspeakers/GroupDelayModel.h"

#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/ISpeakerSystem.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/IValueOutlet.h"

namespace Nestra {

GroupDelayModel::GroupDelayModel(ISpeakerSystem* system, QObject* parent)
    : QObject(parent)
    , m_system(system)
{}

double GroupDelayModel::delay() const
{
    SpeakerModel* speaker = m_system ? m_system->controllingSpeaker() : nullptr;
    return speaker ? speaker->delayAmountSV()->value() : 0.0;
}

QString GroupDelayModel::delayString() const
{
    SpeakerModel* speaker = m_system ? m_system->controllingSpeaker() : nullptr;
    // A text "a/b/c" comes out as three lines.
    return speaker
               ? speaker->delayAmountSV()->getValueAsQString().replace(QLatin1Char('/'), QLatin1Char('\n'))
               : QString();
}

bool GroupDelayModel::bypassed() const
{
    SpeakerModel* speaker = m_system ? m_system->controllingSpeaker() : nullptr;
    return speaker && speaker->delayBypassSV()->value() != 0.0;
}

void GroupDelayModel::setDelay(double delay)
{
    GroupModel* group = m_system ? m_system->getSelectedGroup() : nullptr;
    if (!group) {
        return;
    }
    // linkedSpeakers() includes linked groups, so the other side of the pair gets the same value.
    for (SpeakerModel* speaker : group->linkedSpeakers()) {
        speaker->delayAmountSV()->setValue(delay);
        emit speaker->delayAmountChanged();
    }
    // Kept outside the loop so that one change by the user is reported once, however many
    // loudspeakers it reached.
    if (m_system) {
        m_system->valueOutlet()->valueChanged();
    }
}

void GroupDelayModel::setBypassed(bool bypassed)
{
    GroupModel* group = m_system ? m_system->getSelectedGroup() : nullptr;
    if (!group) {
        return;
    }
    for (SpeakerModel* speaker : group->linkedSpeakers()) {
        // The switch is stored as a number; bypassed() reads anything but 0.0 as on.
        speaker->delayBypassSV()->setValue(bypassed ? 1.0 : 0.0);
        emit speaker->delayBypassChanged();
    }
    if (m_system) {
        m_system->valueOutlet()->valueChanged();
    }
}

} // namespace Nestra
