#pragma once

#include "Bridge/MarshalItems.h"

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace Ostrel3 {

// The two queues that carry protocol events from the I/O thread to the GUI thread: node-state
// items, handled as soon as the GUI thread gets to them, and meter replies, handed over all at
// once on the meter tick. A loudspeaker replies to meter requests several times
// between two ticks and only its newest values matter then, so a reply replaces the one from
// the same connection still waiting for the tick. One lock guards both and is held only while a queue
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
    // Appends a meter reply to the meter queue, or puts its values in place of those of a reply
    // from the same connection still waiting there (values the older reply had beyond the
    // newer one's stay); false (dropped) while closed.
    bool PushMeters(GetMetersItem item);
    // Hands every waiting meter reply over at once, in the order their connections first
    // replied: into (emptied first) takes them, and its storage is kept for the next
    // replies, so a steady stream of ticks allocates nothing here. The count.
    std::size_t TakeMeters(std::vector<GetMetersItem>& into);
    // The oldest node-state item, or nothing.
    std::optional<MarshalItem> Take();

private:
    bool Append(std::deque<MarshalItem>& queue, MarshalItem item);

    mutable std::mutex m_mutex;
    bool m_open = false;
    std::deque<MarshalItem> m_nodeState;
    // At most one waiting reply per connection.
    std::vector<GetMetersItem> m_meters;
};

} // namespace Ostrel3
