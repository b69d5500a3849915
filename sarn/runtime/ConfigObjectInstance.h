#pragma once

#include "sarn/core/OstObjectSettings.h"
#include "sarn/core/OstStringOStream.h"
#include "sarn/core/Wire.h"

#include <list>
#include <vector>

namespace Sarn {

class OstStream;

// One configured processing object: its id within its VD, its class, its name, its settings
// (initial values, device-abstraction properties, permissions, an inline class), its configured
// children and the wires between their ports, and the place it was read from (for errors).
//
// Stream form: ULong object id, UWord class id, String name, the settings, String debug info,
// ULong child count and each child in this form, ULong wire count and each wire.
struct ConfigObjectInstance
{
    ConfigObjectInstance() = default;
    ConfigObjectInstance(unsigned objectId, unsigned short classId, const OstString& name,
                         const OstObjectSettings& settings);
    virtual ~ConfigObjectInstance() = default;

    ConfigObjectInstance(const ConfigObjectInstance&) = default;
    ConfigObjectInstance& operator=(const ConfigObjectInstance&) = default;

    // The design form: a ProcessingObjectInstance element with the SV values and the children,
    // each line starting with the indent (the contents one tab deeper).
    void toXML(OstStringOStream& out, const OstString& indent) const;

    unsigned objectId = 0;
    unsigned short classId = 0;
    OstString name;
    OstObjectSettings settings;
    std::list<ConfigObjectInstance> children;
    std::vector<Wire> wires;
    OstString debugInfo;
};

// A configured VD: a configured object (id 0) with its VD id; VD 0 stands for the node itself.
struct ConfigVDInstance : ConfigObjectInstance
{
    ConfigVDInstance() = default;
    ConfigVDInstance(unsigned char vdId, unsigned short classId, const OstString& name,
                     const OstObjectSettings& settings);

    // A VirtualDeviceInstance element, as the object form.
    void toXML(OstStringOStream& out, const OstString& indent) const;

    unsigned char vdId = 0;
};

// The text with the characters that end an XML attribute value or start markup as references.
OstString escapeXmlText(const OstString& text);

OstStream& operator<<(OstStream& stream, const ConfigObjectInstance& instance);
// Every list read replaces the previous one; the nesting of children is bounded.
OstStream& operator>>(OstStream& stream, ConfigObjectInstance& instance);
OstStream& operator<<(OstStream& stream, const ConfigVDInstance& instance);
OstStream& operator>>(OstStream& stream, ConfigVDInstance& instance);

} // namespace Sarn
