#include "Bridge/MarshalQueue.h"

#include <algorithm>

namespace Ostrel3 {

void MarshalQueue::SetOpen(bool open)
{
    std::deque<MarshalItem> droppedNodeState;
    std::vector<GetMetersItem> droppedMeters;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = open;
    if (!open) {
        droppedNodeState.swap(m_nodeState);
        droppedMeters.swap(m_meters);
    }
}

bool MarshalQueue::IsOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_open;
}

bool MarshalQueue::Push(MarshalItem item)
{
    return Append(m_nodeState, std::move(item));
}

bool MarshalQueue::PushMeters(GetMetersItem item)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_open) {
        return false;
    }
    // A reply for each loudspeaker at most waits here: looking through them costs less than
    // keeping an index, whose entries would be freed and made again at every tick.
    const auto slot = std::find_if(m_meters.begin(), m_meters.end(), [&item](const GetMetersItem& waiting) {
        return waiting.source == item.source;
    });
    if (slot == m_meters.end()) {
        m_meters.push_back(std::move(item));
        return true;
    }
    GetMetersItem& waiting = *slot;
    waiting.isReply = item.isReply;
    const std::size_t newer = item.values.size();
    for (std::size_t i = 0; i < newer; ++i) {
        if (i < waiting.values.size()) {
            waiting.values[i] = std::move(item.values[i]);
        } else {
            waiting.values.push_back(std::move(item.values[i]));
        }
    }
    return true;
}

bool MarshalQueue::Append(std::deque<MarshalItem>& queue, MarshalItem item)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_open) {
        return false;
    }
    queue.push_back(std::move(item));
    return true;
}

std::size_t MarshalQueue::TakeMeters(std::vector<GetMetersItem>& into)
{
    into.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    into.swap(m_meters);
    return into.size();
}

std::optional<MarshalItem> MarshalQueue::Take()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nodeState.empty()) {
        return std::nullopt;
    }
    MarshalItem item = std::move(m_nodeState.front());
    m_nodeState.pop_front();
    return item;
}

} // namespace Ostrel3
