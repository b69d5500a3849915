/*
 * Loops on its own thread, checking at each turn whether discovery may run and acting on the
 * change between running and stopped. The local flag in run makes the start and stop sequences
 * happen once per change, while the set-up is sent at every running turn. The mutex guards the
 * finish flag and is released during waits and sending.
 */
#include "Model/IoNexaDiscoveryThread.h"

#include "Model/MixerModel.h"

#include <QMetaObject>

#include <chrono>

namespace Nestra {

IoNexaDiscoveryThread::IoNexaDiscoveryThread(MixerModel& mixerModel, SpeakersModeModel& speakers)
    : IoNexaDiscoveryThread(mixerModel, speakers, Timings())
{}

IoNexaDiscoveryThread::IoNexaDiscoveryThread(MixerModel& mixerModel, SpeakersModeModel& speakers,
                                             const Timings& timings)
    : m_mixerModel(mixerModel)
    , m_speakers(speakers)
    , m_timings(timings)
{
    setObjectName(QStringLiteral("IoNexaDiscovery"));
}

IoNexaDiscoveryThread::~IoNexaDiscoveryThread()
{
    // The loop must have ended before the members it uses are destroyed, so the finish request
    // comes before the wait.
    setFinishedExecution(true);
    wait();
    // The loop's last unlock orders everything the thread did before this destruction.
    std::lock_guard<std::mutex> lock(m_mutex);
}

void IoNexaDiscoveryThread::setFinishedExecution(bool finished)
{
    {
        // Setting the flag under the mutex keeps the loop from missing it between its test and its
        // sleep.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finished = finished;
    }
    m_wake.notify_all();
}

void IoNexaDiscoveryThread::setDiscoveryOn(bool on)
{
    // The exchange lets only a call that really changes the value announce it.
    if (m_discoveryOn.exchange(on) != on) {
        m_wake.notify_all();
        emit discoveryOnChanged(on);
    }
}

bool IoNexaDiscoveryThread::pause(std::unique_lock<std::mutex>& lock, int ms)
{
    // The lock is released while sleeping; a wake-up without m_finished set continues the wait.
    m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_finished; });
    return !m_finished;
}

void IoNexaDiscoveryThread::post(const char* slot)
{
    // The slot is looked up by name at run time, so renaming it needs a change here too.
    QMetaObject::invokeMethod(&m_mixerModel, slot, Qt::QueuedConnection);
}

void IoNexaDiscoveryThread::post(const char* slot, bool argument)
{
    QMetaObject::invokeMethod(&m_mixerModel, slot, Qt::QueuedConnection, Q_ARG(bool, argument));
}

bool IoNexaDiscoveryThread::mayRun() const
{
    return m_discoveryOn.load() && m_mixerModel.inDeviceView() && !m_mixerModel.isDisconnected() &&
           !m_mixerModel.inOfflineMode();
}

void IoNexaDiscoveryThread::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    bool started = false;
    while (!m_finished) {
        if (mayRun()) {
            if (!started) {
                started = true;
                post("startStopIoNexaDiscovery", true);
                post("switchOffPhantom");
                if (!pause(lock, m_timings.settleMs)) {
                    break;
                }
                // Discovery may have been switched off during the settling time, so it is tested
                // again.
                if (m_discoveryOn.load()) {
                    post("switchOnPhantom");
                }
            }
            // Without the unlock, setFinishedExecution would block until the sending is over.
            lock.unlock();
            m_mixerModel.sendIoNexa(m_discoveryOn);
            emit updateSpeakerView();
            lock.lock();
        } else if (started) {
            // Leaving the device view, a dropped or offline mixer end the discovery.
            started = false;
            // No second signal goes out when setDiscoveryOn(false) has already announced the end.
            if (m_discoveryOn.exchange(false)) {
                emit discoveryOnChanged(false);
            }
            post("startStopIoNexaDiscovery", false);
            if (!pause(lock, m_timings.stopDelayMs)) {
                break;
            }
            post("unsetIoNexaMode");
        }
        pause(lock, m_timings.loopMs);
    }
}

} // namespace Nestra
