#include "MixerLink/QueuedCalls.h"

namespace Nestra {

QueuedCalls::QueuedCalls(QObject& context)
{
    moveToThread(context.thread());
    connect(this, &QueuedCalls::posted, this, &QueuedCalls::runNext, Qt::QueuedConnection);
}

void QueuedCalls::post(std::function<void()> call)
{
    // The event is posted under the lock, so the events and the calls queue in one order: the
    // event a thread posts runs that thread's call, never one another thread has queued but not
    // yet announced.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(std::move(call));
    emit posted();
}

void QueuedCalls::runNext()
{
    std::function<void()> call;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_calls.empty()) {
            return;
        }
        call = std::move(m_calls.front());
        m_calls.pop_front();
    }
    call();
}

} // namespace Nestra
