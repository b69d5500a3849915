#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <functional>

namespace Nestra {

class INetworkDriver;
class NetworkConfigurationSource;

// Watches the platform's network configurations and restarts networking through a driver once
// they have settled: a change or removal takes networking down at once, and every event (an
// addition, a change, a removal, a completed update) pushes the restart 5000 ms into the future,
// so a burst of events brings networking up once, after the last.
//
// Idle until Start; Stop ends the watching but not a restart already pending. GUI thread only
// (the source's signals and the timer arrive on the thread that owns the monitor).
class NetworkConfigMonitor : public QObject
{
    Q_OBJECT

public:
    static constexpr int RestartDelayMs = 5000;
    using SourceFactory = std::function<NetworkConfigurationSource*()>;

    explicit NetworkConfigMonitor(QObject* parent = nullptr);
    ~NetworkConfigMonitor() override;

    // Watches with a fresh configuration source (an earlier one is dropped) and asks it for the
    // configurations. Nothing when either argument is null. The driver is not owned and must
    // outlive the monitor or a later Start.
    void Start(const char* adapterName, INetworkDriver* driver);
    // Stops watching; a pending restart still happens.
    void Stop();

    // For tests: what makes the configuration source (Qt's manager by default) and the delay.
    void setSourceFactory(SourceFactory factory) { m_makeSource = std::move(factory); }
    void setRestartDelayMs(int ms) { m_restartTimer.setInterval(ms); }

    QByteArray adapterName() const { return m_adapterName; }
    bool isWatching() const { return m_source != nullptr; }
    bool restartPending() const { return m_restartTimer.isActive(); }

public slots:
    // (Re)arms the restart.
    void UpdateCompleted();
    void ConfigurationAdded();
    // Take networking down now and re-arm the restart.
    void ConfigurationChanged();
    void ConfigurationRemoved();
    // The restart: networking comes up through the driver.
    void StartNetworking();

private:
    void CreateConfigMgr();
    void DestroyConfigMgr();
    void DestroyTimer();
    void stopDriver();

    NetworkConfigurationSource* m_source = nullptr;
    QByteArray m_adapterName;
    INetworkDriver* m_driver = nullptr;
    QTimer m_restartTimer;
    SourceFactory m_makeSource;
};

} // namespace Nestra
