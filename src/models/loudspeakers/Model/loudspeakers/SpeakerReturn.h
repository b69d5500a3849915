#pragma once

#include <QObject>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

namespace Sarn {
class Device;
}

namespace Nestra {

class SpeakerModel;

// A saved loudspeaker meeting the loudspeaker on the network that it stands for: a placed one
// found again, or one of a saved system matched automatically. The model holding the system's
// settings (the offline device it kept while the loudspeaker was away) keeps them while the
// loudspeaker's framework device is asked for everything the loudspeaker holds. Once that answer
// has been written there (the whole answer: `arrived` follows the last value of the write that
// brought the first one), the two can be compared; when they differ the user decides which one
// wins, and settle() binds the model to the loudspeaker's device either way:
//  - sending: the system's settings are written to the device and every one of them is sent to
//    the loudspeaker, which reports them back (SpeakerModel::bindSendingSettings);
//  - taking: the model reads the loudspeaker's own settings.
// The loudspeaker's input gains, I/O-device inputs and everything else that is never sent are
// the loudspeaker's in both cases. GUI thread only.
class SpeakerReturn : public QObject
{
    Q_OBJECT

public:
    enum class State
    {
        AwaitingValues, // the loudspeaker's values have not all arrived yet
        AwaitingAnswer, // they differ from the system's: the user is asked
        Settled
    };

    // Listens to the new device's processing objects that hold the settings a transfer sends.
    SpeakerReturn(SpeakerModel& speaker, Sarn::Device& device, QObject* parent = nullptr);
    ~SpeakerReturn() override;

    SpeakerModel& speaker() const { return m_speaker; }
    Sarn::Device& device() const { return m_device; }
    State state() const { return m_state; }

    // The console paths of the settings the system holds otherwise than the loudspeaker (only
    // those a transfer sends and the user can change); empty when they agree.
    QStringList differences() const;
    // The user's answer (or none is needed): waits no longer for it and binds the model to the
    // loudspeaker's device, sending the system's settings (push) or taking the loudspeaker's.
    void settle(bool push);
    // Waits for the user's answer from now on.
    void awaitAnswer();

signals:
    // The loudspeaker's answer to the request for all its values has been written.
    void arrived(Nestra::SpeakerReturn* speakerReturn);

private:
    class Listener;

    void heard();
    void stopListening();

    SpeakerModel& m_speaker;
    Sarn::Device& m_device;
    State m_state = State::AwaitingValues;
    bool m_heardPending = false;
    std::vector<std::unique_ptr<Listener>> m_listeners;
};

} // namespace Nestra
