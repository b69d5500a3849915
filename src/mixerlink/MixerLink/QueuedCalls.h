#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <mutex>

namespace Nestra {

// Runs functions on the thread of a given object, one queued event per function, in the
// order they were posted from any thread. The functions travel through a standard mutex,
// so the hand-off is visible to the thread sanitizer as well as ordered with the other
// queued signals the posting thread raises.
class QueuedCalls : public QObject
{
    Q_OBJECT

public:
    // Runs the functions on context's thread.
    explicit QueuedCalls(QObject& context);

    void post(std::function<void()> call);

signals:
    void posted();

private slots:
    void runNext();

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_calls;
};

} // namespace Nestra
