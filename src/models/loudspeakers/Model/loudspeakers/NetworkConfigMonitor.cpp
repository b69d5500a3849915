/*
 * Turns a source's configuration signals into one delayed start of the driver. Start connects a
 * fresh source to the slots below; the four that hear it all end by re-arming a single-shot timer,
 * whose timeout runs StartNetworking. Source and timer end separately: dropping the source leaves
 * the timer running, and only the destructor ends both.
 */
#include "Model/loudspeakers/NetworkConfigMonitor.h"

#include "Model/loudspeakers/INetworkDriver.h"
#include "Model/loudspeakers/NetworkConfigurationSource.h"

namespace Nestra {

NetworkConfigMonitor::NetworkConfigMonitor(QObject* parent)
    : QObject(parent)
    , m_makeSource(&NetworkConfigurationSource::make)
{
    m_restartTimer.setSingleShot(true);
    m_restartTimer.setInterval(RestartDelayMs);
    connect(&m_restartTimer, &QTimer::timeout, this, &NetworkConfigMonitor::StartNetworking);
}

NetworkConfigMonitor::~NetworkConfigMonitor()
{
    DestroyConfigMgr();
    DestroyTimer();
}

void NetworkConfigMonitor::Start(const char* adapterName, INetworkDriver* driver)
{
    if (!adapterName || !driver) {
        return;
    }
    m_adapterName = QByteArray(adapterName);
    // A restart still pending from an earlier Start goes to this driver, because StartNetworking
    // reads the pointer when the timer fires.
    m_driver = driver;
    DestroyConfigMgr();
    CreateConfigMgr();
}

void NetworkConfigMonitor::Stop()
{
    DestroyConfigMgr();
}

void NetworkConfigMonitor::CreateConfigMgr()
{
    m_source = m_makeSource ? m_makeSource() : nullptr;
    if (!m_source) {
        return;
    }
    connect(m_source, &NetworkConfigurationSource::configurationAdded, this,
            &NetworkConfigMonitor::ConfigurationAdded);
    connect(m_source, &NetworkConfigurationSource::configurationChanged, this,
            &NetworkConfigMonitor::ConfigurationChanged);
    connect(m_source, &NetworkConfigurationSource::configurationRemoved, this,
            &NetworkConfigMonitor::ConfigurationRemoved);
    connect(m_source, &NetworkConfigurationSource::updateCompleted, this,
            &NetworkConfigMonitor::UpdateCompleted);
    // Asked last, so that a signal raised during this call already finds its slot connected.
    m_source->updateConfigurations();
}

void NetworkConfigMonitor::DestroyConfigMgr()
{
    if (!m_source) {
        return;
    }
    // Deleted later (it may be the sender of the signal being handled), and heard no more now.
    disconnect(m_source, nullptr, this, nullptr);
    m_source->deleteLater();
    // Null turns a repeated call into a no-op, as when the destructor follows Stop.
    m_source = nullptr;
}

void NetworkConfigMonitor::DestroyTimer()
{
    m_restartTimer.stop();
}

void NetworkConfigMonitor::UpdateCompleted()
{
    DestroyTimer();
    // With the default delay, events at 0 and 3000 ms give one restart, at 8000 ms.
    m_restartTimer.start();
}

void NetworkConfigMonitor::ConfigurationAdded()
{
    UpdateCompleted();
}

void NetworkConfigMonitor::ConfigurationChanged()
{
    stopDriver();
    UpdateCompleted();
}

void NetworkConfigMonitor::ConfigurationRemoved()
{
    stopDriver();
    UpdateCompleted();
}

void NetworkConfigMonitor::stopDriver()
{
    if (m_driver) {
        m_driver->StopNetworking();
    }
}

void NetworkConfigMonitor::StartNetworking()
{
    // A direct call also cancels the pending restart, which would otherwise start the driver a
    // second time.
    DestroyTimer();
    if (m_driver) {
        m_driver->StartNetworking();
    }
}

} // namespace Nestra
