/*
 * Holds one loudspeaker's identity and network data, plus proxies for its delay settings. The
 * constructor registers the proxies in a lookup by path, setDevice then binds that lookup to a
 * device, and a proxy's value change comes out as a signal of the loudspeaker.
 */
#include "Model/loudspeakers/SpeakerModel.h"

#include "Model/parameters/DeviceSV.h"

namespace Nestra {

SpeakerModel::SpeakerModel(QObject* parent)
    : QObject(parent)
    , m_delayAmount(new RealDeviceSV(this))
    , m_delayBypass(new BoolDeviceSV(this))
{
    // Registers a proxy under its path and forwards its valueChanged to the given signal, so
    // listeners can connect to the loudspeaker instead of the proxy.
    const auto bind = [this](DeviceSV* proxy, const char* path, void (SpeakerModel::*notify)()) {
        m_svLookup.addProperty(*proxy, path);
        connect(proxy, &DeviceSV::valueChanged, this, notify);
    };
    bind(m_delayBypass, "\\\\Node\\Delay\\SV\\Bypass", &SpeakerModel::delayBypassChanged);
    bind(m_delayAmount, "\\\\Node\\Delay\\SV\\Amount", &SpeakerModel::delayAmountChanged);
}

// The proxies are children and go after the lookup's observers.
SpeakerModel::~SpeakerModel() = default;

void SpeakerModel::setDevice(Sarn::Device* device, bool keepValue)
{
    // The pointer is stored before the lookup is rebound, so a slot that runs during the rebinding
    // already reads the new device.
    m_device = device;
    m_svLookup.setDevice(device, keepValue);
}

void SpeakerModel::setName(const QString& name)
{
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
