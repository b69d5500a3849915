#pragma once

#include <QThread>

#include <condition_variable>
#include <mutex>

namespace Nestra {

class MixerModel;
class SpeakersModeModel;

// Runs a 200 ms loop that, while discovery of the mixer's I/O devices is on, keeps sending
// their set-up through the mixer model and refreshes the loudspeaker view.
class IoNexaDiscoveryThread : public QThread
{
    Q_OBJECT

public:
    IoNexaDiscoveryThread(MixerModel& mixerModel, SpeakersModeModel& speakers);
    ~IoNexaDiscoveryThread() override;

    // With true, the loop ends at its next turn.
    void setFinishedExecution(bool finished);

signals:
    void updateSpeakerView();

protected:
    void run() override;

private:
    static constexpr int LoopIntervalMs = 200;

    MixerModel& m_mixerModel;
    SpeakersModeModel& m_speakers;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_finished = false;
};

} // namespace Nestra
