#include "Model/IoNexaDiscoveryThread.h"

#include <QMutexLocker>

namespace Nestra {

IoNexaDiscoveryThread::IoNexaDiscoveryThread(MixerModel& mixerModel, SpeakersModeModel& speakers)
    : m_mixerModel(mixerModel)
    , m_speakers(speakers)
{}

IoNexaDiscoveryThread::~IoNexaDiscoveryThread()
{
    setFinishedExecution(true);
    wait();
}

void IoNexaDiscoveryThread::setFinishedExecution(bool finished)
{
    QMutexLocker lock(&m_mutex);
    m_finished = finished;
    m_wake.wakeAll();
}

void IoNexaDiscoveryThread::run()
{
    QMutexLocker lock(&m_mutex);
    while (!m_finished) {
        m_wake.wait(&m_mutex, LoopIntervalMs);
    }
}

} // namespace Nestra
