#pragma once

#include "common/RepeatedConditionReport.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <chrono>

namespace Sarn {
class Device;
}

namespace Nestra {

class ISpeakerLink;
class SpeakerModel;

// A saved loudspeaker meeting the loudspeaker on the network that it stands for: a placed one
// found again, or one of a saved system matched automatically. The model holding the system's
// settings (the offline device it kept while the loudspeaker was away) keeps them while the
// loudspeaker is asked for everything it holds (ask). Once the whole answer has been written into
// the loudspeaker's framework device (reportWritten: a value the loudspeaker pushes meanwhile is
// no answer), the two can be compared; when they differ the user decides which one wins, and
// settle() binds the model to the loudspeaker's device either way:
//  - sending: the system's settings are written to the device and every one of them is sent to
//    the loudspeaker, which reports them back (SpeakerModel::bindSendingSettings);
//  - taking: the model reads the loudspeaker's own settings.
// The loudspeaker's input gains, I/O-device inputs and everything else that is never sent are
// the loudspeaker's in both cases.
//
// The wait for the answer is bounded: with no answer after the bound the loudspeaker is asked
// again, and after a second bound it counts as not answering (answeringChanged) and is asked
// again at every bound until it answers. The log is told of it as of every repeated condition:
// the first request given up, a reminder with the count while no answer comes, and the count
// and the time once one does, or once the return is no longer waited for. GUI thread only.
class SpeakerReturn : public QObject
{
    Q_OBJECT

public:
    enum class State
    {
        AwaitingValues, // the loudspeaker's values have not arrived yet
        NotAnswering,   // nor after being asked twice: asked again at every bound
        AwaitingAnswer, // they differ from the system's: the user is asked
        Settled
    };

    // How long an answer is waited for before the loudspeaker is asked again.
    static constexpr std::chrono::milliseconds DefaultAnswerBound{5000};

    // log writes one line of the log; clock (the steady clock by default) times its lines.
    SpeakerReturn(SpeakerModel& speaker, Sarn::Device& device, ISpeakerLink& link,
                  std::chrono::milliseconds answerBound, Ombrel::RepeatedConditionReport::Sink log,
                  Ombrel::RepeatedConditionReport::Clock clock = {}, QObject* parent = nullptr);
    ~SpeakerReturn() override;

    SpeakerModel& speaker() const { return m_speaker; }
    Sarn::Device& device() const { return m_device; }
    State state() const { return m_state; }
    // False while the loudspeaker counts as not answering.
    bool answering() const { return m_state != State::NotAnswering; }

    // Asks the loudspeaker for everything it holds; false when the request could not be sent.
    bool ask();
    // A whole report of the loudspeaker's values has been written into the device: while they
    // are awaited, they have arrived.
    void reportWritten();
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
    // The loudspeaker started or stopped counting as not answering (answering()).
    void answeringChanged(Nestra::SpeakerReturn* speakerReturn);

private:
    void unanswered();

    SpeakerModel& m_speaker;
    Sarn::Device& m_device;
    ISpeakerLink& m_link;
    State m_state = State::AwaitingValues;
    // The bounds passed without an answer.
    int m_unanswered = 0;
    QTimer m_bound;
    // Each request given up is one occurrence; an answer ends them.
    Ombrel::RepeatedConditionReport m_silence;
};

} // namespace Nestra
