#include "Model/loudspeakers/SpeakersModeModel.h"

#include "Bridge/Ostrel3GuiApplication.h"
#include "Model/ServiceLocator.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/parameters/GroupDelayModel.h"
#include "ostrel3/runtime/IOstrelCommandResponse.h"
#include "sarn/core/Device.h"

#include <QByteArray>

namespace Nestra {

SpeakersModeModel::SpeakersModeModel(TraveskInformation* information, QObject* parent)
    : QObject(parent)
    , Singleton<SpeakersModeModel>(this)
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
{
    m_mainsLeft->linkGroup(m_mainsRight);
    m_subsLeft->linkGroup(m_subsRight);
}

SpeakersModeModel::~SpeakersModeModel() = default;

bool SpeakersModeModel::canSendSV(const std::string& path) const
{
    return !path.empty() && (!m_editSpeakers || path.find("IoNexa") != std::string::npos ||
                             path.find("LocateSweep") != std::string::npos);
}

SpeakerModel* SpeakersModeModel::onDeviceCreated(Sarn::Device* device, const char* model,
                                                 const boost::uuids::uuid* key)
{
    auto* speaker = new SpeakerModel(this);
    speaker->setModel(model ? QString::fromUtf8(model) : QStringLiteral("Unnamed"));
    if (key) {
        speaker->setKey(keyOf(*key));
    }
    speaker->setDevice(device, false);
    QString name = device ? QString::fromStdString(device->getName()) : QString();
    if (name.isEmpty()) {
        name = numberedName(speaker->modelName(), m_foundSpeakers->numDevicesOfModel(speaker->modelName()));
    }
    speaker->setName(name);
    if (m_editSpeakers && device) {
        ServiceLocator* locator = ServiceLocator::instance();
        Ostrel3::Ostrel3GuiApplication* application = locator ? locator->getAppSink() : nullptr;
        Ostrel3::IOstrelCommandResponse* producer = application ? application->GetCommandResponse() : nullptr;
        const Ostrel3::ConnectionHandle connection =
            application ? application->getConnectionHandleByDeviceId(device->getDeviceId()) : nullptr;
        if (producer && connection) {
            producer->SendJSONSync(connection, nullptr);
        }
    }
    m_foundSpeakers->add(speaker);
    emit changedList();
    return speaker;
}

void SpeakersModeModel::refoundSpeaker(SpeakerModel* speaker, Sarn::Device* device)
{
    if (!speaker) {
        return;
    }
    speaker->setDevice(device, false);
    m_foundSpeakers->add(speaker);
    speaker->setWasMatched(true);
    emit changedList();
}

void SpeakersModeModel::deviceWentOffline(SpeakerModel* speaker)
{
    if (!speaker || !m_foundSpeakers->contains(speaker)) {
        return;
    }
    m_foundSpeakers->remove(speaker);
    speaker->setDevice(nullptr, false);
    if (!m_venueSpeakers->contains(speaker)) {
        speaker->deleteLater();
    }
    emit changedList();
}

QString SpeakersModeModel::numberedName(const QString& name, int n)
{
    return n == 0 ? name : name + QLatin1Char('(') + QString::number(n + 1) + QLatin1Char(')');
}

QUuid SpeakersModeModel::keyOf(const boost::uuids::uuid& uuid)
{
    return QUuid::fromRfc4122(QByteArray(reinterpret_cast<const char*>(uuid.data), 16));
}

EqModel* SpeakersModeModel::eqModel() const
{
    return nullptr;
}

void SpeakersModeModel::setSelectedGroupType(int type)
{
    const auto groupType = static_cast<QmlEnums::GroupTypes>(type);
    if (groupType == m_selectedGroupType) {
        return;
    }
    relayDelay(m_selectedGroupType, false);
    m_selectedGroupType = groupType;
    relayDelay(m_selectedGroupType, true);
    emit selectedGroupChanged();
}

GroupModel* SpeakersModeModel::groupOf(QmlEnums::GroupTypes type) const
{
    switch (type) {
    case QmlEnums::RightMain:
        return m_mainsRight;
    case QmlEnums::LeftMain:
    case QmlEnums::MainsLR:
        return m_mainsLeft;
    case QmlEnums::LeftSubs:
    case QmlEnums::SubsLR:
        return m_subsLeft;
    case QmlEnums::RightSubs:
        return m_subsRight;
    default:
        return nullptr;
    }
}

GroupModel* SpeakersModeModel::getSelectedGroup() const
{
    return groupOf(m_selectedGroupType);
}

SpeakerModel* SpeakersModeModel::controllingSpeaker() const
{
    const bool pair = m_selectedGroupType == QmlEnums::MainsLR || m_selectedGroupType == QmlEnums::SubsLR;
    return pair ? getSelectedGroup()->controllingSpeaker() : nullptr;
}

GroupDelayModel* SpeakersModeModel::delayModelOf(QmlEnums::GroupTypes type) const
{
    switch (type) {
    case QmlEnums::RightMain:
    case QmlEnums::LeftMain:
    case QmlEnums::MainsLR:
        return m_mainsDelay;
    case QmlEnums::LeftSubs:
    case QmlEnums::RightSubs:
    case QmlEnums::SubsLR:
        return m_subsDelay;
    default:
        return nullptr;
    }
}

void SpeakersModeModel::relayDelay(QmlEnums::GroupTypes type, bool on)
{
    GroupModel* group = groupOf(type);
    GroupDelayModel* delay = delayModelOf(type);
    if (!group || !delay) {
        return;
    }
    if (!on) {
        for (SpeakerModel* speaker : group->linkedSpeakers()) {
            disconnect(speaker, nullptr, delay, nullptr);
        }
    } else if (SpeakerModel* speaker = group->controllingSpeaker()) {
        connect(speaker, &SpeakerModel::delayAmountChanged, delay, &GroupDelayModel::delayChanged);
        connect(speaker, &SpeakerModel::delayBypassChanged, delay, &GroupDelayModel::bypassedChanged);
    }
}

void SpeakersModeModel::unselectSpeaker() {}

void SpeakersModeModel::recheckAutomatch() {}

void SpeakersModeModel::updateFromIoNexa() {}

void SpeakersModeModel::toggleAllDeviceSubscriptions() {}

void SpeakersModeModel::stopDiags() {}

} // namespace Nestra
