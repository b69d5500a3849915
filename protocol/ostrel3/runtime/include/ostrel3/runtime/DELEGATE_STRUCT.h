#pragma once

#include "ostrel3/runtime/SV_ADDR.h"
#include "ostrel3/services/NETINFO_DISCO.h"

namespace Ostrel3 {

// The callbacks a host program hands the driver, copied whole; any entry may be null. The
// application passes none.
struct DELEGATE_STRUCT
{
    // 0: write a value (address, value text, format text).
    void (*writeValue)(const SV_ADDR* address, const char* value, const char* format) = nullptr;
    // 1: read a value (address, format text): a text released through entry 2, or null.
    const char* (*readValue)(const SV_ADDR* address, const char* format) = nullptr;
    // 2: gives back a text or an array handed out by entry 1 or entry 10.
    ReleaseCallback release = nullptr;
    // 3: a value is about to change; false refuses the change.
    bool (*valueChanging)(const SV_ADDR* address, const char* name, const char* newValue) = nullptr;
    // 4: a value changed.
    void (*valueChanged)(const SV_ADDR* address, const char* oldValue, const char* newValue,
                         bool flag) = nullptr;
    // 5, 6, 7: an attribute was added, is being deleted, was removed.
    void (*attributeAdded)(const SV_ADDR* address) = nullptr;
    void (*deletingAttribute)(const SV_ADDR* address) = nullptr;
    void (*attributeRemoved)(const SV_ADDR* address) = nullptr;
    // 8: a log text.
    void (*log)(const char* text) = nullptr;
    // 9: the name of the item at (node, virtual device, object, state variable), written into
    // the buffer (the given size, 256 bytes) as a zero-terminated text.
    void (*describe)(unsigned short node, unsigned char virtualDevice, unsigned int object,
                     unsigned short stateVariable, char* name, unsigned int size) = nullptr;
    // 10: the nodes the host discovered.
    DiscoveredListCallback discovered = nullptr;
};

} // namespace Ostrel3
