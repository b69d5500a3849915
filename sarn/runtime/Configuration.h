#pragma once

#include "sarn/runtime/ConfigObjectInstance.h"

#include <bitset>
#include <list>
#include <vector>

namespace Sarn {

class Node;
class OstObject;
class OstStream;

// One configured device as a design describes it: the VDs its node must hold, the tree of objects
// of each, and the settings of every instance. activate realises it in a node, creating what is
// missing (or failing, with createMissing false) and applying the settings; merge applies the
// settings of what exists and creates nothing. Activation is not transactional: what was created
// or set before a failure stays. Every lookup and set is made as the framework's internal caller.
//
// A failure's text grows by one line per level on its way out: the value's debug text, each
// object's debug text and " Failed on child: " with its name, the VD instance's debug text and
// "IN FILE : " with the source name.
//
// Stream form: ULong VD-instance count and each instance, the device settings, String source name,
// UByte createMissing, UWord node address, String name, ULong wire count and each wire.
class Configuration
{
public:
    using ApplyFlags = std::bitset<18>;

    Configuration() = default;
    Configuration(unsigned short nodeAddress, const OstString& name, bool createMissing = true);

    // flags, when given, are stored into the settings of the VD instances and their direct children.
    void activate(Node& node, ApplyFlags* flags);
    // activate with createMissing false (restored afterwards, also on failure) and no flags.
    void merge(Node& node);
    // Realises one object instance and its subtree under the parent object of the node.
    void addChildObject(OstObject& parent, const ConfigObjectInstance& instance, Node& node);

    // The design form (Design, Device, the VD instances with their SV values and objects); classes,
    // attributes, properties, permissions, wires and the node address are not written. Texts are
    // escaped for XML.
    void toXML(OstStringOStream& out) const;

    void serialize(OstStream& stream) const;
    // On failure the configuration is unchanged.
    void deserialize(OstStream& stream);

    std::list<ConfigVDInstance> vdInstances;
    OstObjectSettings settings;
    OstString sourceName;
    bool createMissing = true;
    unsigned short nodeAddress = 0;
    OstString name;
    std::vector<Wire> wires;

private:
    void activateVD(Node& node, ConfigVDInstance& instance, ApplyFlags* flags);
};

} // namespace Sarn
