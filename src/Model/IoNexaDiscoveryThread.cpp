#include "Model/IoNexaDiscoveryThread.h"

#include <chrono>

namespace Nestra {

IoNexaDiscoveryThread::IoNexaDiscoveryThread(MixerModel& mixerModel, SpeakersModeModel& speakers)
    : m_mixerModel(mixerModel)
    , m_speakers(speakers)
{}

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

void IoNexaDiscoveryThread::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_finished) {
        m_wake.wait_for(lock, std::chrono::milliseconds(LoopIntervalMs));
    }
}

} // namespace Nestra
