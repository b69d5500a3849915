#include "Model/mixer/IoNexaDiscoveryThread.h"

#include "Model/mixer/MixerModel.h"

#include <QMetaObject>

#include <chrono>

namespace Nestra {

IoNexaDiscoveryThread::IoNexaDiscoveryThread(MixerModel& mixerModel, SpeakersModeModel& speakers)
    : IoNexaDiscoveryThread(mixerModel, speakers, Timings())
{}

IoNexaDiscoveryThread::IoNexaDiscoveryThread(MixerModel& mixerModel, SpeakersModeModel&,
                                             const Timings& timings)
    : m_mixerModel(mixerModel)
    , m_timings(timings)
{
    setObjectName(QStringLiteral("IoNexaDiscovery"));
}

IoNexaDiscoveryThread::~IoNexaDiscoveryThread()
{
    setFinishedExecution(true);
    wait();
    // The loop's last unlock orders everything the thread did before this destruction.
    std::lock_guard<std::mutex> lock(m_mutex);
}

void IoNexaDiscoveryThread::setFinishedExecution(bool finished)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finished = finished;
    }
    m_wake.notify_all();
}

void IoNexaDiscoveryThread::setStartDiscovery(bool on)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_startDiscovery.load() == on) {
            return;
        }
        m_done = false;
        m_startDiscovery.store(on);
    }
    m_wake.notify_all();
    announce();
}

void IoNexaDiscoveryThread::announce()
{
    if (QThread::currentThread() == thread()) {
        announceStartDiscovery();
    } else {
        // The screens bind to the switch: its change must reach them on their own thread.
        QMetaObject::invokeMethod(this, "announceStartDiscovery", Qt::QueuedConnection);
    }
}

void IoNexaDiscoveryThread::announceStartDiscovery()
{
    emit startDiscoveryChanged(m_startDiscovery.load());
}

bool IoNexaDiscoveryThread::pause(std::unique_lock<std::mutex>& lock, int ms)
{
    m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_finished; });
    return !m_finished;
}

void IoNexaDiscoveryThread::post(const char* slot)
{
    QMetaObject::invokeMethod(&m_mixerModel, slot, Qt::QueuedConnection);
}

void IoNexaDiscoveryThread::post(const char* slot, bool argument)
{
    QMetaObject::invokeMethod(&m_mixerModel, slot, Qt::QueuedConnection, Q_ARG(bool, argument));
}

bool IoNexaDiscoveryThread::mixerUsable() const
{
    return m_mixerModel.inDeviceView() && !m_mixerModel.isDisconnected() && !m_mixerModel.inOfflineMode();
}

bool IoNexaDiscoveryThread::switchOff(std::unique_lock<std::mutex>& lock)
{
    post("startStopIoNexaDiscovery", false);
    if (!pause(lock, m_timings.stopDelayMs)) {
        return false;
    }
    post("unsetIoNexaMode");
    return true;
}

void IoNexaDiscoveryThread::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_finished) {
        if (!mixerUsable()) {
            // A mixer that drops out, goes offline or leaves the device view ends a running
            // discovery at once: its inputs and aux outputs are given back.
            if (!m_done || m_startDiscovery.load()) {
                // Reported off whatever the switch was, so the screens show it off. A wish
                // that arrives meanwhile clears m_done again and is acted on next turn.
                m_done = true;
                m_startDiscovery.store(false);
                announce();
                if (!switchOff(lock)) {
                    break;
                }
            }
        } else if (m_startDiscovery.load()) {
            if (!m_done) {
                m_done = true;
                post("startStopIoNexaDiscovery", true);
                if (m_startDiscovery.load()) {
                    post("switchOffPhantom");
                }
                if (!pause(lock, m_timings.settleMs)) {
                    break;
                }
                if (m_startDiscovery.load()) {
                    post("switchOnPhantom");
                }
            }
            lock.unlock();
            m_mixerModel.sendIoNexa(m_startDiscovery);
            emit updateSpeakerView();
            lock.lock();
        } else if (!m_done) {
            m_done = true;
            if (!switchOff(lock)) {
                break;
            }
        }
        if (m_done && !m_startDiscovery.load()) {
            // Switched off and given back: nothing to do until the switch changes (which clears
            // m_done) or the thread is told to finish, so it sleeps instead of waking each turn.
            m_wake.wait(lock, [this] { return m_finished || !m_done || m_startDiscovery.load(); });
        } else {
            pause(lock, m_timings.loopMs);
        }
    }
}

} // namespace Nestra
