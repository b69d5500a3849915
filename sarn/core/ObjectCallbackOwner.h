#pragma once

#include "sarn/streams/OstString.h"

namespace Sarn {

class ObjectCallback;

// The owner of callbacks it registers on objects and must destroy (the console): an object that
// is destroyed hands each such callback to destroyCallback.
class ObjectCallbackOwner
{
public:
    virtual ~ObjectCallbackOwner() = default;

    virtual void destroyCallback(ObjectCallback* callback) = 0;
    // A text a callback delivers to its owner.
    virtual void callback(const OstString& text) = 0;

protected:
    ObjectCallbackOwner() = default;
    ObjectCallbackOwner(const ObjectCallbackOwner&) = default;
    ObjectCallbackOwner& operator=(const ObjectCallbackOwner&) = default;
};

} // namespace Sarn
