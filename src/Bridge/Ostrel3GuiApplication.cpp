#include "Bridge/Ostrel3GuiApplication.h"

#include "sarn/core/Sarn.h"

namespace Ostrel3 {

Ostrel3GuiApplication::Ostrel3GuiApplication(int& argc, char** argv, ShutdownCallback shutdownCallback)
    : QApplication(argc, argv)
    , m_shutdownCallback(std::move(shutdownCallback))
{
    qRegisterMetaType<Ostrel3::ConnectionHandle>("Ostrel3::ConnectionHandle");

    connect(this, &QCoreApplication::aboutToQuit, this, &Ostrel3GuiApplication::quitSlot);

    m_startTimer.setSingleShot(true);
    m_stopTimer.setSingleShot(true);
    connect(&m_startTimer, &QTimer::timeout, this, &Ostrel3GuiApplication::StartNetworkingHandler);
    connect(&m_stopTimer, &QTimer::timeout, this, &Ostrel3GuiApplication::StopNetworkingHandler);

    Sarn::startup();
    m_frameworkStarted = true;
}

Ostrel3GuiApplication::~Ostrel3GuiApplication()
{
    // A run that ends before its event loop (no scene to show) never quits through quitSlot.
    if (m_frameworkStarted) {
        Sarn::shutdown();
    }
}

void Ostrel3GuiApplication::StartNetworking(int delayMs)
{
    m_startTimer.stop();
    m_startTimer.start(delayMs);
}

void Ostrel3GuiApplication::StopNetworking()
{
    emit stopFirmwareUpdate();
    m_startTimer.stop();
    emit closingNetworking();
}

void Ostrel3GuiApplication::StartNetworkingHandler()
{
    if (m_running) {
        return;
    }
    // The protocol stack joins here; until then there is nothing to start.
}

void Ostrel3GuiApplication::StopNetworkingHandler()
{
    m_running = false;
}

IOstrelCommandResponse* Ostrel3GuiApplication::GetCommandResponse() const
{
    return nullptr;
}

ConnectionHandle Ostrel3GuiApplication::getConnectionHandleByDeviceId(std::uint32_t) const
{
    return nullptr;
}

void Ostrel3GuiApplication::SetLatencyReporter(Nestra::NetworkLatencyReporter* reporter)
{
    if (reporter) {
        m_latencyReporter = reporter;
    }
}

void Ostrel3GuiApplication::quitSlot()
{
    emit closingOstrel3();
    StopNetworking();
    if (m_frameworkStarted) {
        Sarn::shutdown();
        m_frameworkStarted = false;
    }
    if (m_shutdownCallback) {
        try {
            m_shutdownCallback();
        } catch (...) {
            // The callback only reports; a failure there must not stop the quit.
        }
    }
}

} // namespace Ostrel3
