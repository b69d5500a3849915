#pragma once

#include <QObject>

namespace Nestra {

// Where the network configuration monitor learns of the platform's network configurations: the
// four signals of Qt's network-configuration manager (without the configuration, which the
// monitor does not look at) and its request to look again. The default (make()) is that manager
// itself; tests raise the signals by hand.
class NetworkConfigurationSource : public QObject
{
    Q_OBJECT

public:
    // A source backed by Qt's network-configuration manager.
    static NetworkConfigurationSource* make();

    // Asks for the configurations afresh; updateCompleted follows.
    virtual void updateConfigurations() = 0;

signals:
    void configurationAdded();
    void configurationChanged();
    void configurationRemoved();
    void updateCompleted();
};

} // namespace Nestra
