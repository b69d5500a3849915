#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

#include <QApplication>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace Nestra {
class NetworkLatencyReporter;
}

namespace Ostrel3 {

class COstrel3DLL;
class IOstrelCommandResponse;

// The process's one GUI application object and the bridge between the text protocol
// library and the rest of the program. It starts the device framework on construction,
// starts and stops networking, and carries protocol events to the GUI thread.
class Ostrel3GuiApplication : public QApplication
{
    Q_OBJECT

public:
    using ShutdownCallback = std::function<void()>;

    // The callback is called once, last, while the application quits.
    Ostrel3GuiApplication(int& argc, char** argv, ShutdownCallback shutdownCallback);
    ~Ostrel3GuiApplication() override;

    // Networking starts when the start timer fires, delayMs from now.
    void StartNetworking(int delayMs);
    // Stops networking at once.
    void StopNetworking();

    // The command interface of the running protocol stack, or null while networking is stopped.
    IOstrelCommandResponse* GetCommandResponse() const;
    // The protocol driver while networking runs, or null.
    COstrel3DLL* GetProtocolDriver() const { return m_driver; }
    // The connection of the console registered under a framework device id, or null.
    ConnectionHandle getConnectionHandleByDeviceId(std::uint32_t deviceId) const;

    void SetLatencyReporter(Nestra::NetworkLatencyReporter* reporter);
    Nestra::NetworkLatencyReporter* GetLatencyReporter() const { return m_latencyReporter; }

signals:
    void closingNetworking();
    void startingNetworking();
    void closingOstrel3();
    void stopFirmwareUpdate();
    void FWUPDTProgress(unsigned int deviceID, double pct);
    void FWUPDTCompleted(unsigned int deviceID, bool success);
    void gotFirmwareUpdateInfo(Ostrel3::ConnectionHandle source, bool isReply);

public slots:
    void quitSlot();
    void StartNetworkingHandler();
    void StopNetworkingHandler();

private:
    ShutdownCallback m_shutdownCallback;
    QTimer m_startTimer;
    QTimer m_stopTimer;
    Nestra::NetworkLatencyReporter* m_latencyReporter = nullptr;
    // Made when networking starts and deleted when it stops, by the protocol bridge.
    COstrel3DLL* m_driver = nullptr;
    bool m_running = false;
    // The device framework runs from construction until the quit, or the destructor when the
    // event loop never ran.
    bool m_frameworkStarted = false;
};

} // namespace Ostrel3
