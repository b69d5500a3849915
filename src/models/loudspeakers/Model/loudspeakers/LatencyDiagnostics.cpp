/*
 * Measures the latency of the found loudspeakers one after the other, then all together, and ends
 * with figures for the whole system. A single-shot timer drives the run: runDiags takes a snapshot
 * of the list, startLatencyTesting gets a tester and starts the first period, and diagTimeout
 * records a result and moves on until the joint period is over. m_index is a list position during
 * the single measurements, the list's size during the joint one, and goes back to -1 when the run
 * ends. A mutex guards the message list.
 */
#include "Model/loudspeakers/LatencyDiagnostics.h"

#include "Model/loudspeakers/ILatencyTester.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"

#include <QLoggingCategory>

#include <algorithm>

namespace Nestra {

namespace {

Q_LOGGING_CATEGORY(lcDiagnostics, "ombrel.model.diagnostics")

// No tester until the application hands its factory over.
std::unique_ptr<ILatencyTester> noTester(INetworkLatencyResultSink&)
{
    return nullptr;
}

} // namespace

LatencyDiagnostics::LatencyDiagnostics(const SpeakerListModel& found, QObject* parent)
    : QObject(parent)
    , m_found(found)
    , m_testerFactory(noTester)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(DefaultPeriodMs);
    connect(&m_timer, &QTimer::timeout, this, &LatencyDiagnostics::diagTimeout);
}

LatencyDiagnostics::~LatencyDiagnostics()
{
    // Stopped first so that no timeout finds the tester gone; the tester then goes while m_sink,
    // handed to it by reference, still exists.
    m_timer.stop();
    m_tester.reset();
}

void LatencyDiagnostics::setTesterFactory(TesterFactory factory)
{
    // An empty factory is replaced by noTester, so startLatencyTesting can call m_testerFactory
    // without checking it. A tester already running is not affected.
    m_testerFactory = factory ? std::move(factory) : TesterFactory(noTester);
}

void LatencyDiagnostics::runDiags()
{
    m_list.clear();
    for (SpeakerModel* speaker : m_found.speakers()) {
        m_list.append(speaker);
    }
    m_index = 0;
    setNotice(QString());
    startLatencyTesting();
    emit inDiagChanged();
}

void LatencyDiagnostics::startLatencyTesting()
{
    if (m_tester || m_index < 0) {
        return;
    }
    if (m_index >= m_list.size()) {
        endUnmeasured(tr("No loudspeaker was found on the network, so there is nothing to measure."));
        return;
    }
    // Clearing also empties the notice, so it has to come before endUnmeasured sets the one that
    // explains a missing tester.
    clearDiagMsgs();
    m_tester = m_testerFactory(m_sink);
    if (!m_tester) {
        endUnmeasured(tr("The loudspeakers cannot be measured while networking is not running."));
        return;
    }
    m_tester->StartReporting(m_list.at(m_index));
    m_timer.start();
}

void LatencyDiagnostics::endUnmeasured(const QString& notice)
{
    qCWarning(lcDiagnostics).noquote() << "Latency diagnosis ended:" << notice;
    m_list.clear();
    m_index = -1;
    setNotice(notice);
}

void LatencyDiagnostics::setNotice(const QString& notice)
{
    if (m_notice != notice) {
        m_notice = notice;
        emit noticeChanged();
    }
}

void LatencyDiagnostics::diagTimeout()
{
    if (m_tester) {
        m_tester->StopReporting();
    }
    // With two loudspeakers the index is 0, then 1, at the first two timeouts, each adding a
    // message; the second one also starts the joint measurement with index 2, and the third
    // timeout falls through to the system figures.
    if (m_index < m_list.size()) {
        if (m_index >= 0) {
            if (SpeakerModel* speaker = m_list.at(m_index)) {
                {
                    std::lock_guard<std::mutex> lock(m_messagesMutex);
                    // Numbered by the messages so far, not by m_index, so a deleted loudspeaker
                    // leaves no gap.
                    m_messages.append(new SpeakerDiagnostics(m_messages.size() + 1, speaker->name(),
                                                             speaker->medianLatencyMS(),
                                                             speaker->maximumLatencyMS(), this));
                }
                emit diagMsgsChanged();
            }
        }
        startNextSingle();
        m_timer.start();
        return;
    }

    int max = 0;
    int sum = 0;
    int measured = 0;
    for (const QPointer<SpeakerModel>& speaker : qAsConst(m_list)) {
        if (speaker) {
            max = std::max(max, speaker->maximumLatencyMS());
            sum += speaker->medianLatencyMS();
            ++measured;
        }
    }
    // The mean of the medians in whole milliseconds (3 and 4 give 7 / 2 = 3) and the greatest
    // maximum; loudspeakers deleted meanwhile count in neither, and with none left both are 0.
    m_system.setSystem(measured > 0 ? sum / measured : 0, max);
    emit systemDiagnosticsChanged();
    m_list.clear();
    m_index = -1;
    dropTester();
    emit inDiagChanged();
}

// Moves on to the next loudspeaker that is still there and measures it alone; past the last
// one, measures all of them together. A loudspeaker deleted during the run is skipped rather
// than stalling the run.
void LatencyDiagnostics::startNextSingle()
{
    ++m_index;
    while (m_index < m_list.size() && !m_list.at(m_index)) {
        ++m_index;
    }
    if (!m_tester) {
        return;
    }
    if (m_index < m_list.size()) {
        m_tester->StartReporting(m_list.at(m_index));
        return;
    }
    for (SpeakerModel* speaker : qAsConst(m_list)) {
        if (speaker) {
            m_tester->StartReporting(speaker);
        }
    }
}

void LatencyDiagnostics::stopDiags()
{
    m_list.clear();
    m_index = -1;
    dropTester();
    emit inDiagChanged();
}

void LatencyDiagnostics::stopLatencyTesting()
{
    // The list and m_index stay, unlike in stopDiags, so startLatencyTesting can take up again at
    // the same loudspeaker.
    dropTester();
}

void LatencyDiagnostics::dropTester()
{
    if (m_tester) {
        m_timer.stop();
        m_tester->StopReporting();
        m_tester.reset();
    }
}

void LatencyDiagnostics::clearDiagMsgs()
{
    QList<SpeakerDiagnostics*> former;
    {
        std::lock_guard<std::mutex> lock(m_messagesMutex);
        // Only the swap is done under the lock: a slot run directly by diagMsgsChanged may read
        // the messages, which takes the same mutex.
        former.swap(m_messages);
    }
    for (SpeakerDiagnostics* message : qAsConst(former)) {
        if (message) {
            message->deleteLater();
        }
    }
    emit diagMsgsChanged();
    m_system.clear();
    setNotice(QString());
}

QList<SpeakerDiagnostics*> LatencyDiagnostics::messages() const
{
    std::lock_guard<std::mutex> lock(m_messagesMutex);
    return m_messages;
}

QQmlListProperty<SpeakerDiagnostics> LatencyDiagnostics::messageList(QObject* owner)
{
    return QQmlListProperty<SpeakerDiagnostics>(owner, this, &LatencyDiagnostics::messageCount,
                                                &LatencyDiagnostics::messageAt);
}

int LatencyDiagnostics::messageCount(QQmlListProperty<SpeakerDiagnostics>* list)
{
    const auto* self = static_cast<const LatencyDiagnostics*>(list->data);
    std::lock_guard<std::mutex> lock(self->m_messagesMutex);
    return self->m_messages.size();
}

SpeakerDiagnostics* LatencyDiagnostics::messageAt(QQmlListProperty<SpeakerDiagnostics>* list, int index)
{
    const auto* self = static_cast<const LatencyDiagnostics*>(list->data);
    std::lock_guard<std::mutex> lock(self->m_messagesMutex);
    // The count and the entry are read under separate locks, so the list may have shrunk in
    // between; an index outside it gives null.
    return index >= 0 && index < self->m_messages.size() ? self->m_messages.at(index) : nullptr;
}

} // namespace Nestra
