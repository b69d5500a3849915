#pragma once

#include "Bridge/MarshalItems.h"

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

namespace Ostrel3 {

// The two queues that carry protocol events from the I/O thread to the GUI thread: node-state
// items, handled as soon as the GUI thread gets to them, and meter replies, moved behind the
// node-state items on the meter tick. One lock guards both and is held only while a queue
// changes, never while an item is handled. While the queue is closed (networking stopped)
// every item offered is dropped.
class MarshalQueue
{
public:
    // Opening accepts items from now on; closing drops every item waiting in either queue.
    void SetOpen(bool open);
    bool IsOpen() const;

    // Appends a node-state item; false (the item dropped) while closed.
    bool Push(MarshalItem item);
    // Appends a meter reply to the meter queue; false (dropped) while closed.
    bool PushMeters(GetMetersItem item);
    // Moves every waiting meter reply, oldest first, behind the node-state items; the count.
    std::size_t MoveMeters();
    // The oldest node-state item, or nothing.
    std::optional<MarshalItem> Take();

private:
    bool Append(std::deque<MarshalItem>& queue, MarshalItem item);

    mutable std::mutex m_mutex;
    bool m_open = false;
    std::deque<MarshalItem> m_nodeState;
    std::deque<MarshalItem> m_meters;
};

} // namespace Ostrel3
