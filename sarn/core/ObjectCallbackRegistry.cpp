#include "sarn/core/ObjectCallbackRegistry.h"

#include "sarn/core/ObjectCallbackOwner.h"
#include "sarn/core/OstObject.h"

namespace Sarn {

namespace {

// How a callback is filed: 0 under the object as a whole, 1 under one state variable.
constexpr int OBJECT_WIDE = 0;
constexpr int PER_SV = 1;

} // namespace

ObjectCallbackRegistry::ObjectCallbackRegistry(OstObject& object)
    : m_object(object)
    , m_objectRange(m_callbacks.end(), m_callbacks.end())
    , m_svRange(m_callbacks.end(), m_callbacks.end())
{}

ObjectCallbackRegistry::~ObjectCallbackRegistry() = default;

void ObjectCallbackRegistry::add(ObjectCallback* callback)
{
    if (callback->hasPO()) {
        throw SarnException("Callback already part of a OstObject");
    }
    iteratorCreated();
    m_pendingAdditions.push_back(ObjectCallbackContainer{callback, callback->getType(), callback->getSVId()});
    callback->setPO(&m_object);
    iteratorDestroyed();
}

void ObjectCallbackRegistry::remove(ObjectCallback* callback)
{
    iteratorCreated();
    bool found = false;
    for (const ObjectCallbackContainer& container : m_callbacks) {
        if (container.callback == callback) {
            container.callback = nullptr;
            found = true;
        }
    }
    for (ObjectCallbackContainer& container : m_pendingAdditions) {
        if (container.callback == callback) {
            container.callback = nullptr;
            found = true;
        }
    }
    if (found) {
        // The object lets go of the callback: it may be registered elsewhere from now on, and it
        // never reaches this object again (also not after the object is destroyed).
        callback->clearPO();
        m_removalsPending = true;
    }
    iteratorDestroyed();
}

ObjectCallbackRegistry::Range ObjectCallbackRegistry::getSVRange(unsigned short svId)
{
    if (m_svRange.first != m_svRange.second && m_svRange.first->svId == svId) {
        return m_svRange;
    }
    const Range range = m_callbacks.equal_range(ObjectCallbackContainer{nullptr, PER_SV, svId});
    if (range.first != range.second) {
        m_svRange = range;
    }
    return range;
}

void ObjectCallbackRegistry::resetRanges()
{
    m_objectRange = m_callbacks.equal_range(ObjectCallbackContainer{nullptr, OBJECT_WIDE, 0});
    m_svRange = Range(m_callbacks.end(), m_callbacks.end());
}

void ObjectCallbackRegistry::iteratorDestroyed()
{
    if (m_depth == 0) {
        return;
    }
    if (--m_depth == 0) {
        flush();
    }
}

void ObjectCallbackRegistry::lowerAfterFailure()
{
    try {
        iteratorDestroyed();
    } catch (...) {
        // The first failure is the one that leaves.
    }
}

void ObjectCallbackRegistry::flush()
{
    std::vector<ObjectCallbackContainer> additions;
    additions.swap(m_pendingAdditions);
    std::vector<ObjectCallback*> added;
    for (const ObjectCallbackContainer& container : additions) {
        if (container.callback != nullptr) {
            m_callbacks.insert(container);
            added.push_back(container.callback);
        }
    }
    if (m_removalsPending) {
        m_removalsPending = false;
        for (auto it = m_callbacks.begin(); it != m_callbacks.end();) {
            it = it->callback == nullptr ? m_callbacks.erase(it) : std::next(it);
        }
    }
    resetRanges();
    // Announced once the registry is whole again, so an announcement that fails or registers
    // further callbacks finds it consistent.
    for (ObjectCallback* callback : added) {
        // An earlier announcement may have removed (or destroyed) it.
        if (holds(callback)) {
            m_object.onCallbackChange(callback, callback->isEnabled());
        }
    }
}

bool ObjectCallbackRegistry::holds(const ObjectCallback* callback) const
{
    for (const ObjectCallbackContainer& container : m_callbacks) {
        if (container.callback == callback) {
            return true;
        }
    }
    return false;
}

void ObjectCallbackRegistry::releaseAll()
{
    Callbacks callbacks;
    callbacks.swap(m_callbacks);
    std::vector<ObjectCallbackContainer> additions;
    additions.swap(m_pendingAdditions);
    resetRanges();
    auto release = [](ObjectCallback* callback) {
        if (callback == nullptr) {
            return;
        }
        callback->clearPO();
        if (ObjectCallbackOwner* owner = callback->getOwner()) {
            owner->destroyCallback(callback);
        }
    };
    for (const ObjectCallbackContainer& container : callbacks) {
        release(container.callback);
    }
    for (const ObjectCallbackContainer& container : additions) {
        release(container.callback);
    }
}

} // namespace Sarn
