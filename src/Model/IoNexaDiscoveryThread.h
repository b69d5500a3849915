#pragma once

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace Nestra {

class MixerModel;
class SpeakersModeModel;

// Runs a 200 ms loop that drives the discovery of the mixer's networked I/O devices.
// While discovery is on, a mixer is connected and online and the device view is shown, it
// makes the inputs safe once (backs up preamps and phantom power, switches phantom power
// off and sets the safe preamp), switches phantom power back on after a settling time,
// and then keeps sending the I/O-device set-up through the mixer model and refreshing the
// loudspeaker view. When that ends it restores the inputs and, after a pause, lets every
// device-fed channel take back its stored settings.
//
// The mixer model's operations run on the model's thread: the loop posts them there as
// queued calls, in order; only the set-up series (which is safe from any thread) runs on
// this thread.
class IoNexaDiscoveryThread : public QThread
{
    Q_OBJECT
    Q_PROPERTY(bool discoveryOn READ discoveryOn WRITE setDiscoveryOn NOTIFY discoveryOnChanged)

public:
    struct Timings
    {
        int loopMs = 200;
        int settleMs = 12000;   // phantom power off to on again
        int stopDelayMs = 3000; // restoring to re-applying the device files
    };

    IoNexaDiscoveryThread(MixerModel& mixerModel, SpeakersModeModel& speakers);
    IoNexaDiscoveryThread(MixerModel& mixerModel, SpeakersModeModel& speakers, const Timings& timings);
    ~IoNexaDiscoveryThread() override;

    // With true, the loop ends at its next turn.
    void setFinishedExecution(bool finished);
    // Switches the discovery on or off (the device view's switch). Any thread.
    void setDiscoveryOn(bool on);
    bool discoveryOn() const { return m_discoveryOn.load(); }

signals:
    void updateSpeakerView();
    void discoveryOnChanged(bool discoveryOn);

protected:
    void run() override;

private:
    // Waits up to ms; false when the loop is to finish.
    bool pause(std::unique_lock<std::mutex>& lock, int ms);
    // Runs a mixer-model slot on the model's thread, after everything posted before it.
    void post(const char* slot);
    void post(const char* slot, bool argument);
    bool mayRun() const;

    MixerModel& m_mixerModel;
    SpeakersModeModel& m_speakers;
    const Timings m_timings;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_finished = false;
    std::atomic<bool> m_discoveryOn{false};
};

} // namespace Nestra
