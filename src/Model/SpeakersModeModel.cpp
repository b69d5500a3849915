/*
 * Builds the list, group and delay models of the loudspeaker system as children of one object, so
 * they are deleted with it, and tracks the selected group type. A change of selection is stored
 * first and signalled afterwards.
 */
#include "Model/SpeakersModeModel.h"

#include "Model/GroupDelayModel.h"
#include "Model/GroupModel.h"
#include "Model/SpeakerListModel.h"

namespace Nestra {

// The delay models receive this object while it is still being constructed; the class declares
// them after the lists and groups, so those exist by then.
SpeakersModeModel::SpeakersModeModel(TraveskInformation* information, QObject* parent)
    : QObject(parent)
    , m_information(information)
    , m_products(new SpeakerListModel(this))
    , m_venueSpeakers(new SpeakerListModel(this))
    , m_foundSpeakers(new SpeakerListModel(this))
    , m_mainsLeft(new GroupModel(this))
    , m_mainsRight(new GroupModel(this))
    , m_subsLeft(new GroupModel(this))
    , m_subsRight(new GroupModel(this))
    , m_subsDelay(new GroupDelayModel(this, this))
    , m_mainsDelay(new GroupDelayModel(this, this))
{}

SpeakersModeModel::~SpeakersModeModel() = default;

EqModel* SpeakersModeModel::eqModel() const
{
    return nullptr;
}

void SpeakersModeModel::setSelectedGroupType(int type)
{
    const auto groupType = static_cast<QmlEnums::GroupTypes>(type);
    // A repeated selection ends here without a signal.
    if (groupType == m_selectedGroupType) {
        return;
    }
    m_selectedGroupType = groupType;
    emit selectedGroupChanged();
}

void SpeakersModeModel::unselectSpeaker() {}

void SpeakersModeModel::recheckAutomatch() {}

void SpeakersModeModel::updateFromIoNexa() {}

void SpeakersModeModel::toggleAllDeviceSubscriptions() {}

void SpeakersModeModel::stopDiags() {}

} // namespace Nestra
