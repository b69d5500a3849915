#pragma once

#include "ostrel3/wire/Signal.h"

#include <functional>
#include <utility>
#include <vector>

namespace Ostrel3 {

// The attachments an observer made to signals of any kind, released together (in reverse
// order) by DetachAll or the destructor. The signals must outlive the attachments.
class SignalAttachments
{
public:
    SignalAttachments() = default;
    ~SignalAttachments() { DetachAll(); }

    SignalAttachments(const SignalAttachments&) = delete;
    SignalAttachments& operator=(const SignalAttachments&) = delete;

    template <typename T>
    void Attach(Signal<T>& signal, ISignalObserver<T>* observer)
    {
        const typename Signal<T>::Connection connection = signal.Attach(observer);
        m_attachments.emplace_back(connection, [&signal, connection] { signal.Detach(connection); });
    }

    // True when every attachment is connected.
    bool AllConnected() const
    {
        for (const auto& attachment : m_attachments) {
            if (!attachment.first.connected()) {
                return false;
            }
        }
        return true;
    }

    // True when no attachment is left connected.
    bool DetachAll()
    {
        bool released = true;
        while (!m_attachments.empty()) {
            auto attachment = std::move(m_attachments.back());
            m_attachments.pop_back();
            attachment.second();
            released = released && !attachment.first.connected();
        }
        return released;
    }

    std::size_t Count() const { return m_attachments.size(); }

private:
    std::vector<std::pair<SignalConnection, std::function<void()>>> m_attachments;
};

} // namespace Ostrel3
