#pragma once

#include "sarn/streams/OstString.h"

namespace Sarn {

class AttributeBase;
class GlobalAddress;
class ObjectCallbackOwner;
class OstObject;
class OstObjectPort;
class OstValue;
class SVBase;

// Base of every observer registered on a processing object: console subscriptions and locks,
// state-variable bindings, observers of the object layer. The base operations do nothing.
//
// getType tells how the object files the callback: 0 under the object as a whole, 1 under the
// single state variable that getSVId names.
//
// OstObject::addCallback registers a callback (it may be registered on one object at a time);
// the object lets go of it with removeCallback or when the object is destroyed, which clears its
// link to the object. A callback destroyed while registered removes itself.
class ObjectCallback
{
public:
    ObjectCallback() = default;
    ObjectCallback(const ObjectCallback&) = delete;
    ObjectCallback& operator=(const ObjectCallback&) = delete;
    virtual ~ObjectCallback();

    virtual void onSvChange(OstObject& object, SVBase& sv, bool changed, const GlobalAddress& caller);
    // May rewrite the proposed value before it is stored.
    virtual void onSvValidate(OstObject& object, SVBase& sv, OstValue& value, const GlobalAddress& caller);
    virtual void onSvAttributeChange(OstObject& object, SVBase& sv, unsigned short attributeId,
                                     const GlobalAddress& caller);
    virtual void onAttributeChange(OstObject& object, AttributeBase& attribute, const GlobalAddress& caller);
    virtual void onPortChange(OstObject& object, OstObjectPort& port, const GlobalAddress& caller);
    virtual void startSensorRead(OstObject& object, SVBase& sv);
    virtual bool isLocked(OstObject& object, SVBase& sv, const GlobalAddress& caller);
    // Stores the flag and, when registered, tells the object (onCallbackChange).
    virtual void setEnabled(bool enabled);
    // The owner that created the callback and must destroy it, or none.
    virtual ObjectCallbackOwner* getOwner();
    virtual OstString toString() const;
    virtual int getType() const;
    virtual unsigned short getSVId() const;
    // kind 0: a child object was added.
    virtual void onPoChange(OstObject& object, OstObject& child, int kind);

    bool isEnabled() const { return m_enabled; }
    // The object the callback is registered on, or none.
    bool hasPO() const { return m_object != nullptr; }
    OstObject* getObject() const { return m_object; }
    void setPO(OstObject* object) { m_object = object; }
    void clearPO() { m_object = nullptr; }

private:
    OstObject* m_object = nullptr;
    bool m_enabled = true;
};

} // namespace Sarn
