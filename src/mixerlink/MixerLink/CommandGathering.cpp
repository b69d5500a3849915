#include "MixerLink/CommandGathering.h"

#include "MixerLink/MixerWord.h"

#include <QSet>
#include <QThread>

#include <algorithm>
#include <utility>

namespace Nestra {

namespace {

// Where a command goes in its batch.
enum class Place
{
    First, // a mute that ends on
    Among, // a value or any other command
    Last,  // a mute that ends off
};

// The path a value line sets ("i.2.mix" of "SETD^i.2.mix^0.5"), or an empty one for any other
// command.
QByteArray valuePath(const QByteArray& line)
{
    if (!line.startsWith(mixerWordLead(MixerWord::SetNumber)) &&
        !line.startsWith(mixerWordLead(MixerWord::SetText))) {
        return {};
    }
    const int start = line.indexOf('^') + 1;
    const int end = line.indexOf('^', start);
    return end > start ? line.mid(start, end - start) : QByteArray();
}

Place placeOf(const QByteArray& line)
{
    const QByteArray path = valuePath(line);
    if (path != "mgmask" && !path.endsWith(".mute")) {
        return Place::Among;
    }
    bool number = false;
    const double value = line.mid(line.indexOf('^', line.indexOf('^') + 1) + 1).toDouble(&number);
    return number && value == 0.0 ? Place::Last : Place::First;
}

} // namespace

bool CommandGathering::onGatheringThread() const
{
    return m_thread.load() == QThread::currentThreadId();
}

void CommandGathering::begin()
{
    Q_ASSERT(m_depth == 0 || onGatheringThread());
    if (m_depth++ == 0) {
        m_thread.store(QThread::currentThreadId());
    }
}

bool CommandGathering::take(const QByteArray& line, quint64 session)
{
    if (!onGatheringThread()) {
        return false;
    }
    m_made.append({line, session});
    return true;
}

bool CommandGathering::takeMark(quint64 mark)
{
    if (!onGatheringThread()) {
        return false;
    }
    m_marks.append(mark);
    return true;
}

CommandGathering::Batch CommandGathering::end()
{
    Q_ASSERT(m_depth > 0 && onGatheringThread());
    if (m_depth == 0 || --m_depth > 0) {
        return {};
    }
    m_thread.store(nullptr);
    return {ordered(std::exchange(m_made, {})), std::exchange(m_marks, {})};
}

QList<CommandGathering::Command> CommandGathering::ordered(const QList<Command>& made)
{
    // The last value of each path, at its place; the other commands all.
    QList<Command> kept;
    kept.reserve(made.size());
    QSet<QByteArray> paths;
    for (auto it = made.crbegin(); it != made.crend(); ++it) {
        const QByteArray path = valuePath(it->line);
        if (path.isEmpty()) {
            kept.append(*it);
        } else if (!paths.contains(path)) {
            paths.insert(path);
            kept.append(*it);
        }
    }
    std::reverse(kept.begin(), kept.end());
    QList<Command> batch;
    batch.reserve(kept.size());
    for (const Place place : {Place::First, Place::Among, Place::Last}) {
        for (const Command& command : qAsConst(kept)) {
            if (placeOf(command.line) == place) {
                batch.append(command);
            }
        }
    }
    return batch;
}

} // namespace Nestra
