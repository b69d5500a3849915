#pragma once

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace Nestra {

class MixerModel;
class SpeakersModeModel;

// Runs a 200 ms loop that drives the discovery of the loudspeakers wired to the mixer's
// networked I/O devices. When discovery is switched on while a mixer is connected, online
// and shown in the device view, the loop makes the inputs safe once (backs up preamps,
// phantom power and aux mutes, mutes the aux outputs, switches phantom power off and sets
// the safe preamp), switches phantom power back on after a settling time, and then keeps
// sending the I/O-device set-up and asking for the loudspeaker view to be refreshed. When
// discovery is switched off it restores the inputs and, after a pause, lets every input
// take back its stored settings. While the mixer is not usable (not in the device view,
// disconnected or offline) discovery is reported off and the inputs are restored once; a
// running discovery ends the same way when the mixer stops being usable.
//
// The mixer model's operations run on the model's thread: the loop posts them there as
// queued calls, in order; only the set-up series (which is safe from any thread) runs on
// this thread. Finishing wakes the loop at once, also out of its long pauses.
class IoNexaDiscoveryThread : public QThread
{
    Q_OBJECT
    Q_PROPERTY(bool startDiscovery READ startDiscovery WRITE setStartDiscovery NOTIFY startDiscoveryChanged)

public:
    struct Timings
    {
        int loopMs = 200;
        int settleMs = 12000;   // phantom power off to on again
        int stopDelayMs = 3000; // restoring to re-applying the stored settings
    };

    IoNexaDiscoveryThread(MixerModel& mixerModel, SpeakersModeModel& speakers);
    IoNexaDiscoveryThread(MixerModel& mixerModel, SpeakersModeModel& speakers, const Timings& timings);
    ~IoNexaDiscoveryThread() override;

    bool startDiscovery() const { return m_startDiscovery.load(); }

public slots:
    // Switches discovery on or off (the screens' switch); an unchanged value does nothing,
    // a change is acted on in the loop's next turn. Any thread; the change is announced on
    // the thread this object lives on (the GUI thread), where the screens read it.
    void setStartDiscovery(bool on);
    // With true, the loop ends now (its current pause cut short).
    void setFinishedExecution(bool finished);

signals:
    // Always emitted on this object's own thread, never on the loop's.
    void startDiscoveryChanged(bool startDiscovery);
    // After every sending pass; the loudspeaker model refreshes its view.
    void updateSpeakerView();

protected:
    void run() override;

private slots:
    // Announces the switch as it stands now; the loop posts it here when it switched
    // discovery off itself.
    void announceStartDiscovery();

private:
    // Announces now when on this object's thread, otherwise posts the announcement there.
    void announce();
    // Waits up to ms with the lock released; false when the loop is to finish.
    bool pause(std::unique_lock<std::mutex>& lock, int ms);
    // Runs a mixer-model slot on the model's thread, after everything posted before it.
    void post(const char* slot);
    void post(const char* slot, bool argument);
    bool mixerUsable() const;
    // The switch-off work (m_done set by the caller): restore now, re-apply the stored
    // settings after the pause. False when the loop is to finish.
    bool switchOff(std::unique_lock<std::mutex>& lock);

    MixerModel& m_mixerModel;
    const Timings m_timings;
    // Guards m_finished and m_done, and orders every write of m_startDiscovery with them.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_finished = false;
    // The switch-on or switch-off work for the current wish is done.
    bool m_done = false;
    // Read without the lock by the sending pass, which ends early once it turns false.
    std::atomic<bool> m_startDiscovery{false};
};

} // namespace Nestra
