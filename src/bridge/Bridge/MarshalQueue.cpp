#include "Bridge/MarshalQueue.h"

namespace Ostrel3 {

void MarshalQueue::SetOpen(bool open)
{
    std::deque<MarshalItem> droppedNodeState;
    std::deque<MarshalItem> droppedMeters;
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
    return Append(m_meters, std::move(item));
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

std::size_t MarshalQueue::MoveMeters()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::size_t count = m_meters.size();
    for (MarshalItem& item : m_meters) {
        m_nodeState.push_back(std::move(item));
    }
    m_meters.clear();
    return count;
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
