#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Ostrel3 {

class Attribute;

// One subscription: the subscriber's connection, the subscribed tree object and the format
// its values are published in (empty when none was given).
struct Subscription
{
    ConnectionHandle connection = nullptr;
    const Attribute* attribute = nullptr;
    std::string format;
};

// The subscriptions peers hold on the parameter tree, recorded under the subscribing
// connection and under the subscribed object. A subscription on a folder covers everything
// below it. A tree object must be removed from the model before it is destroyed. Every
// public operation takes the model's (non-recursive) mutex; AddSubscription in two steps.
class SubscriptionModel
{
public:
    // Replaces the connection's subscription on the object (and those below it).
    void AddSubscription(ConnectionHandle connection, const Attribute* attribute, const char* format);
    // The connection's subscription on the object and on everything below it.
    void RemoveSubscription(ConnectionHandle connection, const Attribute* attribute);
    void RemoveSubscription(ConnectionHandle connection);
    void RemoveSubscription(const Attribute* attribute);
    // Those on the object, then on its parent, and so on up to the root.
    std::vector<Subscription> GetSubscribers(const Attribute* attribute) const;
    // The connection's subscriptions in the order they were made.
    std::vector<Subscription> GetPublishers(ConnectionHandle connection) const;

private:
    void RemovePublisherEntry(ConnectionHandle connection, const Attribute* attribute);
    void RemoveSubscriberEntry(ConnectionHandle connection, const Attribute* attribute);
    void RemoveChildPublishersForSubscriber(ConnectionHandle connection, const Attribute* attribute);
    void RemoveEntries(ConnectionHandle connection, const Attribute* attribute);
    void SubscriptionList(const Attribute* attribute, std::vector<Subscription>& list) const;

    mutable std::mutex m_mutex;
    std::map<const Attribute*, std::vector<Subscription>> m_publishers;
    std::map<ConnectionHandle, std::vector<Subscription>> m_subscribers;
};

} // namespace Ostrel3
