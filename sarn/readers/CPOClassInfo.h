#pragma once

#include "sarn/core/PropertyMap.h"
#include "sarn/streams/OstString.h"

#include <map>

namespace Sarn {

// What the class reader leaves behind for its caller: the last class read (id, name, kind,
// body-level properties, scripts) and every class id read into this record, by kind, which keeps
// class ids unique across the documents read with one record.
struct CPOClassInfo
{
    virtual ~CPOClassInfo() = default;

    unsigned short classId = 0;
    OstString className;
    bool isVirtualDevice = false;
    PropertyMap classProperties;
    // Handed to the scripted-object factory as the class's init function; no reader sets it.
    OstString initScript;
    // The text of the last "OnSvChangeScript" element read.
    OstString onSvChangeScript;
    std::map<unsigned, OstString> processingObjectClasses;
    std::map<unsigned, OstString> virtualDeviceClasses;
};

} // namespace Sarn
