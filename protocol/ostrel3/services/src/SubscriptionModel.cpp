#include "ostrel3/services/SubscriptionModel.h"

#include "ostrel3/services/AttributeContainer.h"

#include <algorithm>

namespace Ostrel3 {

void SubscriptionModel::AddSubscription(ConnectionHandle connection, const Attribute* attribute,
                                        const char* format)
{
    if (!attribute) {
        return;
    }
    RemoveSubscription(connection, attribute);
    std::lock_guard<std::mutex> lock(m_mutex);
    const Subscription subscription{connection, attribute, format ? format : ""};
    m_subscribers[connection].push_back(subscription);
    m_publishers[attribute].push_back(subscription);
}

void SubscriptionModel::RemoveSubscription(ConnectionHandle connection, const Attribute* attribute)
{
    if (!attribute) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_publishers.count(attribute) != 0) {
        RemoveEntries(connection, attribute);
    }
    RemoveChildPublishersForSubscriber(connection, attribute);
}

void SubscriptionModel::RemoveSubscription(ConnectionHandle connection)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_subscribers.find(connection);
    if (found == m_subscribers.end()) {
        return;
    }
    for (const Subscription& subscription : found->second) {
        RemovePublisherEntry(connection, subscription.attribute);
    }
    m_subscribers.erase(connection);
}

void SubscriptionModel::RemoveSubscription(const Attribute* attribute)
{
    if (!attribute) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_publishers.find(attribute);
    if (found == m_publishers.end()) {
        return;
    }
    for (const Subscription& subscription : found->second) {
        RemoveSubscriberEntry(subscription.connection, attribute);
    }
    m_publishers.erase(attribute);
}

std::vector<Subscription> SubscriptionModel::GetSubscribers(const Attribute* attribute) const
{
    std::vector<Subscription> list;
    std::lock_guard<std::mutex> lock(m_mutex);
    SubscriptionList(attribute, list);
    return list;
}

std::vector<Subscription> SubscriptionModel::GetPublishers(ConnectionHandle connection) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_subscribers.find(connection);
    return found == m_subscribers.end() ? std::vector<Subscription>() : found->second;
}

void SubscriptionModel::RemovePublisherEntry(ConnectionHandle connection, const Attribute* attribute)
{
    const auto found = m_publishers.find(attribute);
    if (found == m_publishers.end()) {
        return;
    }
    auto& list = found->second;
    const auto first = std::find_if(list.begin(), list.end(), [connection](const Subscription& entry) {
        return entry.connection == connection;
    });
    if (first != list.end()) {
        list.erase(first);
    }
    if (list.empty()) {
        m_publishers.erase(found);
    }
}

void SubscriptionModel::RemoveSubscriberEntry(ConnectionHandle connection, const Attribute* attribute)
{
    const auto found = m_subscribers.find(connection);
    if (found == m_subscribers.end()) {
        return;
    }
    auto& list = found->second;
    const auto first = std::find_if(list.begin(), list.end(), [attribute](const Subscription& entry) {
        return entry.attribute == attribute;
    });
    if (first != list.end()) {
        list.erase(first);
    }
    if (list.empty()) {
        m_subscribers.erase(found);
    }
}

void SubscriptionModel::RemoveEntries(ConnectionHandle connection, const Attribute* attribute)
{
    RemovePublisherEntry(connection, attribute);
    RemoveSubscriberEntry(connection, attribute);
}

void SubscriptionModel::RemoveChildPublishersForSubscriber(ConnectionHandle connection,
                                                           const Attribute* attribute)
{
    if (m_subscribers.count(connection) == 0) {
        return;
    }
    for (const Attribute* child : attribute->GetAttributes()) {
        if (m_publishers.count(child) != 0) {
            RemoveEntries(connection, child);
        }
    }
    for (const Attribute* child : attribute->GetChildren()) {
        if (m_publishers.count(child) != 0) {
            RemoveEntries(connection, child);
        }
        RemoveChildPublishersForSubscriber(connection, child);
    }
}

void SubscriptionModel::SubscriptionList(const Attribute* attribute, std::vector<Subscription>& list) const
{
    for (const Attribute* object = attribute; object; object = object->GetParent()) {
        const auto found = m_publishers.find(object);
        if (found != m_publishers.end()) {
            list.insert(list.end(), found->second.begin(), found->second.end());
        }
    }
}

} // namespace Ostrel3
