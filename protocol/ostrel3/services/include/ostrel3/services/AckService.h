#pragma once

#include "ostrel3/services/IBuildSendMessages.h"
#include "ostrel3/services/IConnectionContextProvider.h"
#include "ostrel3/services/LibraryOwnerMessages.h"
#include "ostrel3/services/MessageItem.h"
#include "ostrel3/wire/AsciiText.h"
#include "ostrel3/wire/ErrorParser.h"
#include "ostrel3/wire/MachineParser.h"
#include "ostrel3/wire/MessageSignalData.h"

#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace Ostrel3 {

class ILookupObjects;

// Holds the messages of type T (publishes or batches) that wait for a peer's acknowledgement,
// per connection and key: while a message with a key awaits its acknowledgement, later ones
// with that key wait behind it (with thinning, only the newest). The state is class-wide:
// every service of one T shares it.
template <typename T>
class AckService
{
public:
    using Queue = std::deque<MessageItem<T>>;

    AckService(IConnectionContextProvider* provider, IBuildSendMessages& sender, ILookupObjects* lookup)
        : m_provider(provider)
        , m_sender(sender)
        , m_lookup(lookup)
    {}
    virtual ~AckService() = default;

    AckService(const AckService&) = delete;
    AckService& operator=(const AckService&) = delete;

    // The key of a message; empty means it can neither be held nor acknowledged.
    virtual std::string GetKey(const Message& message) const = 0;
    // Strips what is read again when the message's turn comes.
    virtual void DepopulateMessage(ConnectionHandle connection, T& message) = 0;
    // Whether the item can be sent now.
    virtual bool RepopulateMessage(ConnectionHandle connection, MessageItem<T>& item) = 0;
    // Whether messages to the connection are held for acknowledgements.
    virtual bool IsPosting(ConnectionHandle connection) = 0;

    // A reply of the peer: releases the next item of its key.
    void AckReceived(MessageSignalData& data)
    {
        const ConnectionHandle connection = data.Source();
        if (!IsPosting(connection) || !data.Command()) {
            return;
        }
        std::lock_guard<std::mutex> lock(_mutex);
        const auto entry = _context.find(connection);
        if (entry == _context.end()) {
            return;
        }
        const std::string key = GetKey(*data.Command());
        if (key.empty()) {
            ErrorReply error;
            const std::string text =
                std::string(data.Command()->CommandWord()) + " reply is missing the key.";
            error.SetParameter("ErrorMessage", text.c_str());
            error.SetParameter("OriginalMessage", data.Text().c_str());
            m_sender.BuildAndSendMessage(connection, error, false, ErrorParser(), data.GetSender());
            return;
        }
        const auto waiting = entry->second.find(key);
        if (waiting == entry->second.end()) {
            return;
        }
        if (!waiting->second.empty()) {
            SendNextMessage(connection, waiting->second);
            return;
        }
        entry->second.erase(waiting);
        if (entry->second.empty()) {
            _context.erase(entry);
        }
    }

    // Drop: forgets what is held for the connection. Flush: sends it all, then forgets it.
    void ClearConnection(ConnectionHandle connection, bool drop)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        const auto entry = _context.find(connection);
        if (entry == _context.end()) {
            return;
        }
        if (!drop) {
            for (auto& waiting : entry->second) {
                while (!waiting.second.empty()) {
                    SendNextMessage(connection, waiting.second);
                }
            }
        }
        _context.erase(entry);
    }

    static void SetRunning(bool running)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _isRunning = running;
        if (!running) {
            _context.clear();
        }
    }

    // Whether a message with the key awaits its acknowledgement on the connection.
    static bool IsAwaiting(ConnectionHandle connection, const std::string& key)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        const auto entry = _context.find(connection);
        return entry != _context.end() && entry->second.count(key) != 0;
    }

protected:
    static bool IsRunning()
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _isRunning;
    }

    // Sends the item at once when nothing with its key is awaited, else holds it.
    void PostMessage(ConnectionHandle connection, MessageItem<T> item, bool thinning)
    {
        const std::string key = GetKey(item.GetMessage());
        if (key.empty()) {
            return;
        }
        if (thinning) {
            DepopulateMessage(connection, item.GetMessage());
        }
        std::lock_guard<std::mutex> lock(_mutex);
        auto& keys = _context[connection];
        const auto waiting = keys.find(key);
        if (waiting == keys.end()) {
            Queue& queue = keys[key];
            queue.push_back(std::move(item));
            SendNextMessage(connection, queue);
            return;
        }
        if (thinning) {
            waiting->second.clear();
        }
        waiting->second.push_back(std::move(item));
    }

    // With the lock held: sends the first item when it can be sent, and removes it.
    void SendNextMessage(ConnectionHandle connection, Queue& queue)
    {
        if (queue.empty()) {
            return;
        }
        if (RepopulateMessage(connection, queue.front())) {
            m_sender.BuildAndSendMessage(connection, queue.front().GetMessage(), true, MachineParser(),
                                         nullptr);
        }
        queue.pop_front();
    }

    IConnectionContextProvider* m_provider;
    IBuildSendMessages& m_sender;
    ILookupObjects* m_lookup;

private:
    static std::mutex _mutex;
    static std::map<ConnectionHandle, std::map<std::string, Queue>> _context;
    static bool _isRunning;
};

template <typename T>
std::mutex AckService<T>::_mutex;
template <typename T>
std::map<ConnectionHandle, std::map<std::string, typename AckService<T>::Queue>> AckService<T>::_context;
template <typename T>
bool AckService<T>::_isRunning = false;

} // namespace Ostrel3
