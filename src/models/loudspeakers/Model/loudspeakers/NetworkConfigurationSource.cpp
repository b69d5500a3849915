/*
 * Relays Qt's network-configuration manager signal to signal, so that users of the source need no
 * Qt network type. The object from make() has no parent: its holder must delete it, and the
 * manager goes with it.
 */
#include "Model/loudspeakers/NetworkConfigurationSource.h"

#include <QNetworkConfigurationManager>

namespace Nestra {

namespace {

// Qt marks the manager class deprecated; the warning is off only until the matching pop.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

// Qt's manager, a child of the source, with its signals passed on.
class ManagerSource final : public NetworkConfigurationSource
{
public:
    ManagerSource()
        : m_manager(new QNetworkConfigurationManager(this))
    {
        // Qt lets the receiving signal take fewer arguments than the sending one, which drops the
        // configuration here.
        connect(m_manager, &QNetworkConfigurationManager::configurationAdded, this,
                &NetworkConfigurationSource::configurationAdded);
        connect(m_manager, &QNetworkConfigurationManager::configurationChanged, this,
                &NetworkConfigurationSource::configurationChanged);
        connect(m_manager, &QNetworkConfigurationManager::configurationRemoved, this,
                &NetworkConfigurationSource::configurationRemoved);
        connect(m_manager, &QNetworkConfigurationManager::updateCompleted, this,
                &NetworkConfigurationSource::updateCompleted);
    }

    void updateConfigurations() override { m_manager->updateConfigurations(); }

private:
    QNetworkConfigurationManager* m_manager;
};

QT_WARNING_POP

} // namespace

NetworkConfigurationSource* NetworkConfigurationSource::make()
{
    return new ManagerSource;
}

} // namespace Nestra
