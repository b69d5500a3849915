/*
 * Stores the data of one loudspeaker and signals its changes. The name and model name signal when
 * the text differs, while the match flag, address, firmware version and MAC setters signal on each
 * call.
 */
#include "Model/SpeakerModel.h"

namespace Nestra {

SpeakerModel::SpeakerModel(QObject* parent)
    : QObject(parent)
{}

void SpeakerModel::setDevice(Sarn::Device* device, bool)
{
    m_device = device;
}

void SpeakerModel::setName(const QString& name)
{
    // Comparing first keeps a repeated name from waking the listeners of nameChanged.
    if (name != m_name) {
        m_name = name;
        emit nameChanged();
    }
}

void SpeakerModel::setModel(const QString& modelName)
{
    if (modelName != m_modelName) {
        m_modelName = modelName;
        emit modelNameChanged();
    }
}

void SpeakerModel::setWasMatched(bool matched)
{
    m_wasMatched = matched;
    emit wasMatchedChanged();
}

void SpeakerModel::setIpString(const QString& ip)
{
    m_ipString = ip;
    emit ipChanged();
}

void SpeakerModel::setFWVersion(const QString& version)
{
    m_fwVersion = version;
    emit fwVersionChanged();
}

void SpeakerModel::setMac(const QString& mac)
{
    m_mac = mac;
    emit macChanged();
}

} // namespace Nestra
