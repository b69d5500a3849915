#pragma once

namespace Sarn {

class ObjectCallback;

// The record of one callback in an object's registry: the callback (cleared when it is removed,
// so no walk calls it again) and how it is filed, read from the callback once when it is added.
struct ObjectCallbackContainer
{
    mutable ObjectCallback* callback = nullptr;
    int type = 0;
    unsigned short svId = 0;
};

} // namespace Sarn
