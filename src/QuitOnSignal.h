#pragma once

#include <QObject>

#include <signal.h>

class QSocketNotifier;

namespace Nestra {

// Turns SIGTERM and SIGINT into a quit of the event loop, so that a process asked to end (by
// a service manager, a session that closes, Ctrl+C in a terminal) takes the normal shutdown
// path. The signal handler only writes the signal's number to a socket pair, which is safe
// inside a handler; a notifier reads it on the object's thread, logs it and quits. After the
// first signal the previous handlers are back, so a second one ends the process as before.
// One instance at a time; it restores the previous handlers when it goes.
class QuitOnSignal : public QObject
{
    Q_OBJECT

public:
    explicit QuitOnSignal(QObject* parent = nullptr);
    ~QuitOnSignal() override;

    QuitOnSignal(const QuitOnSignal&) = delete;
    QuitOnSignal& operator=(const QuitOnSignal&) = delete;

    // A signal has asked the process to end. Quitting before the event loop runs does
    // nothing, so the caller asks again once it is about to run the loop.
    bool received() const { return m_received; }

private:
    void onSignalByte();
    void restoreHandlers();

    int m_sockets[2] = {-1, -1}; // written by the handler, read by the notifier
    QSocketNotifier* m_notifier = nullptr;
    struct sigaction m_previousTerminate = {};
    struct sigaction m_previousInterrupt = {};
    bool m_installed = false;
    bool m_received = false;
};

} // namespace Nestra
