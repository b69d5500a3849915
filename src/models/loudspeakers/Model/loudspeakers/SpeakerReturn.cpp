/*
 * Runs the wait for a loudspeaker's full answer as a small state machine around one single-shot
 * timer. ask() sends the request and starts the timer; after that either unanswered() or
 * reportWritten() moves things on, and both ignore calls once the state is AwaitingAnswer or
 * Settled. The owner then compares with differences() and ends the wait with settle(), going
 * through awaitAnswer() while a decision is pending.
 */
#include "Model/loudspeakers/SpeakerReturn.h"

#include "Model/loudspeakers/ISpeakerLink.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/parameters/DevicePaths.h"
#include "Model/parameters/DeviceSV.h"

#include <string>
#include <utility>

namespace Nestra {

namespace {

Ombrel::RepeatedConditionReport::Options silenceOptions(Ombrel::RepeatedConditionReport::Clock clock)
{
    Ombrel::RepeatedConditionReport::Options options;
    options.ongoing = "still not answering";
    options.occurrence = "unanswered request";
    options.occurrences = "unanswered requests";
    options.endReason = "no longer waited for";
    options.clock = std::move(clock);
    return options;
}

} // namespace

SpeakerReturn::SpeakerReturn(SpeakerModel& speaker, Sarn::Device& device, ISpeakerLink& link,
                             std::chrono::milliseconds answerBound, Ombrel::RepeatedConditionReport::Sink log,
                             Ombrel::RepeatedConditionReport::Clock clock, QObject* parent)
    : QObject(parent)
    , m_speaker(speaker)
    , m_device(device)
    , m_link(link)
    , m_silence(speaker.name().toStdString(), std::move(log), silenceOptions(std::move(clock)))
{
    m_bound.setSingleShot(true);
    m_bound.setInterval(answerBound);
    connect(&m_bound, &QTimer::timeout, this, &SpeakerReturn::unanswered);
}

SpeakerReturn::~SpeakerReturn() = default;

bool SpeakerReturn::ask()
{
    if (!m_link.requestAll(&m_device)) {
        return false;
    }
    m_bound.start();
    return true;
}

void SpeakerReturn::unanswered()
{
    if (m_state != State::AwaitingValues && m_state != State::NotAnswering) {
        return;
    }
    // The request given up on, and whatever waits behind it on the connection, go no further;
    // the loudspeaker is asked again.
    const bool asked = m_link.requestAllAgain(&m_device);
    const std::string bound = std::to_string(m_bound.interval()) + " ms";
    m_silence.occurred(m_silence.active()
                           ? "no answer within " + bound
                           : m_speaker.name().toStdString() +
                                 " does not answer the request for its settings within " + bound +
                                 ": it is asked again every " + bound + " and not bound until it answers");
    // With the default bound of 5000 ms the state turns NotAnswering about 10 s after ask(); the
    // test for exactly 2 keeps a third or fourth bound from announcing it again.
    if (++m_unanswered == 2) {
        m_state = State::NotAnswering;
        emit answeringChanged(this);
    }
    if (asked) {
        m_bound.start();
    }
}

void SpeakerReturn::reportWritten()
{
    if (m_state != State::AwaitingValues && m_state != State::NotAnswering) {
        return;
    }
    m_bound.stop();
    m_silence.ended("answers again");
    if (m_state == State::NotAnswering) {
        m_state = State::AwaitingValues;
        emit answeringChanged(this);
    }
    // The handler may destroy this object, as SpeakersModeModel does when nothing differs, so no
    // member may be touched after this emit.
    emit arrived(this);
}

QStringList SpeakerReturn::differences() const
{
    QStringList differing;
    for (const auto& [path, proxy] : m_speaker.changeableSettings()) {
        // A temporary variable at the same path reads the loudspeaker's value while the model
        // stays on its own device. Paths the loudspeaker lacks are skipped, and values are
        // compared as text.
        DeviceSV onLoudspeaker(path, QString::fromStdString(DevicePaths::split_fname(path)), true);
        onLoudspeaker.setDevice(&m_device, false);
        if (onLoudspeaker.hasSV() && onLoudspeaker.getValueAsStdString() != proxy->getValueAsStdString()) {
            differing.append(QString::fromStdString(path));
        }
    }
    return differing;
}

void SpeakerReturn::awaitAnswer()
{
    m_bound.stop();
    m_state = State::AwaitingAnswer;
}

void SpeakerReturn::settle(bool push)
{
    // Settling can come while the answer is still awaited, so the timer is stopped here too.
    m_bound.stop();
    m_state = State::Settled;
    if (push) {
        m_speaker.bindSendingSettings(&m_device, false);
    } else {
        m_speaker.setDevice(&m_device, false);
    }
}

} // namespace Nestra
