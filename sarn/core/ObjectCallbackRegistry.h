#pragma once

#include "sarn/core/CallbackCompare.h"
#include "sarn/core/ObjectCallback.h"

#include <set>
#include <type_traits>
#include <utility>
#include <vector>

namespace Sarn {

class OstObject;

// The callbacks registered on one processing object, filed by type and SV id, with the deferral
// that lets callbacks add and remove callbacks while they are being called: every walk raises a
// depth count, and additions and removals made while it is above 0 wait until it returns to 0
// (the flush). So a callback added during a walk is not called by it, and one removed is not
// called again by it.
//
// The object range (type 0, SV id 0) is held between flushes; the range of the SV id asked last
// is cached. A walk allocates nothing.
class ObjectCallbackRegistry
{
public:
    using Callbacks = std::multiset<ObjectCallbackContainer, CallbackCompare>;
    using Range = std::pair<Callbacks::const_iterator, Callbacks::const_iterator>;

    // The object's onCallbackChange hears of every callback that enters the registry.
    explicit ObjectCallbackRegistry(OstObject& object);
    ~ObjectCallbackRegistry();

    ObjectCallbackRegistry(const ObjectCallbackRegistry&) = delete;
    ObjectCallbackRegistry& operator=(const ObjectCallbackRegistry&) = delete;

    // SarnException "Callback already part of a OstObject" when the callback is registered on an
    // object (it stays so).
    void add(ObjectCallback* callback);
    // Not called again by any walk; the callback's link to the object is cleared at once. A
    // callback not registered here is ignored.
    void remove(ObjectCallback* callback);

    const Callbacks& getCallbacks() const { return m_callbacks; }
    Range getObjectRange() const { return m_objectRange; }
    // The callbacks filed under the SV id (type 1).
    Range getSVRange(unsigned short svId);
    Range getAll() const { return {m_callbacks.begin(), m_callbacks.end()}; }
    // Recomputes the object range and forgets the cached SV range.
    void resetRanges();

    void iteratorCreated() { ++m_depth; }
    // Depth - 1; at 0 the pending additions enter (each then announced to the object) and the
    // removed callbacks leave.
    void iteratorDestroyed();

    // Runs body between iteratorCreated and iteratorDestroyed; an exception leaves after the
    // depth is lowered (and the flush, when it reaches 0, is done).
    template <typename Body>
    auto bracket(Body body) -> decltype(body())
    {
        iteratorCreated();
        try {
            if constexpr (std::is_void_v<decltype(body())>) {
                body();
                iteratorDestroyed();
            } else {
                auto result = body();
                iteratorDestroyed();
                return result;
            }
        } catch (...) {
            lowerAfterFailure();
            throw;
        }
    }

    // Calls call(callback) for each callback of the range that was not removed (and, with
    // enabledOnly, is enabled), in order; stops early when call returns true and answers whether
    // it did. For use inside bracket.
    template <typename Call>
    static bool walk(Range range, bool enabledOnly, Call call)
    {
        for (auto it = range.first; it != range.second; ++it) {
            ObjectCallback* callback = it->callback;
            if (callback != nullptr && (!enabledOnly || callback->isEnabled()) && call(*callback)) {
                return true;
            }
        }
        return false;
    }

    // Calls call(callback) on every enabled callback, in order, inside a bracket.
    template <typename Call>
    void tellAll(Call call)
    {
        bracket([&] { walk(getAll(), true, tellEach(call)); });
    }

    // The same for the enabled object-wide callbacks and then, when withSV is set, the enabled
    // callbacks filed under the SV id.
    template <typename Call>
    void tellObjectWide(bool withSV, unsigned short svId, Call call)
    {
        bracket([&] {
            walk(getObjectRange(), true, tellEach(call));
            if (withSV) {
                walk(getSVRange(svId), true, tellEach(call));
            }
        });
    }

    // Lets go of every callback (the object is being destroyed): each link is cleared, and the
    // callbacks with an owner are handed to it to be destroyed.
    void releaseAll();

private:
    template <typename Call>
    static auto tellEach(Call& call)
    {
        return [&call](ObjectCallback& callback) {
            call(callback);
            return false;
        };
    }

    void flush();
    bool holds(const ObjectCallback* callback) const;
    void lowerAfterFailure();

    OstObject& m_object;
    Callbacks m_callbacks;
    Range m_objectRange;
    Range m_svRange;
    unsigned m_depth = 0;
    std::vector<ObjectCallbackContainer> m_pendingAdditions;
    bool m_removalsPending = false;
};

} // namespace Sarn
