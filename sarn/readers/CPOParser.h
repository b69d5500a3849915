#pragma once

#include "sarn/core/LocalObjectAddress.h"
#include "sarn/readers/CAttributeParser.h"
#include "sarn/readers/CPOClassInfo.h"
#include "sarn/readers/CSVParser.h"
#include "sarn/readers/XmlDocument.h"

#include <string>
#include <vector>

namespace Sarn {

class Configuration;
class OstObjectSettings;
class StructureMember;
struct ConfigObjectInstance;

// The reader of processing-object and virtual-device class documents, and of the device elements
// of designs.
//
// A class document's root is "ProcessingObject" (or, without one, "VirtualDevice") with
// "Version" 1, "ClassID" and "ClassName"; its body becomes a class structure that is registered
// with the object factory or the VD factory. Every failure is a SarnException; each reader level
// that wraps adds a line feed and its element's "@ LINE : " text, innermost first, and a document
// read by file name ends with "IN FILE : " and the name.
//
// Nothing half-read stays behind: a node, a device abstraction with its parameter values, an
// object or VD instance is appended only when all of it has been read.
class CPOParser : public CSVParser, public CAttributeParser
{
public:
    using CParser::vParsePropertyInstances;

    CPOParser() = default;
    ~CPOParser() override = default;

    // The tags of the class body families.
    static const XmlTagFamily attributeTags;
    static const XmlTagFamily parameterValueTags;
    static const XmlTagFamily stateVariableTags;
    // Property elements of the class body and of ports: no block properties there.
    static const XmlTagFamily bodyPropertyTags;

    // Class documents.
    void vParseDefinitionData(CPOClassInfo& record, const std::string& text) const;
    void vParseDefinitionFile(CPOClassInfo& record, const std::string& fileName) const;
    virtual void vParseDefinitionFile(CPOClassInfo& record, const XmlDocument& document) const;
    virtual void vParsePODefinition(CPOClassInfo& record, const XmlElement& root,
                                    const XmlDocument& document) const;

    // The class body: every child element of the element, by tag, into the member.
    void vParseData(const XmlElement& element, StructureMember& member) const;
    void vParseDefinition(const XmlElement& element, StructureMember& member) const
    {
        vParseData(element, member);
    }
    void vParseContext(const XmlElement& element, StructureMember& member) const
    {
        vParseData(element, member);
    }
    // "Layout", "PerChannel", "PerBand", "PerSlot", "Loop" or "If".
    void vParseStructureMember(const XmlElement& element, StructureMember& member) const;
    // "SetVariable".
    void vParseExpandInfo(const XmlElement& element, StructureMember& member) const;
    // "Input" or "Output".
    void vParseIOPort(const XmlElement& element, StructureMember& member, bool input) const;
    // "" 0, "Audio" 1, "Logic" 2, "Signal Name" 4, "Response" 8, "Any" all bits; anything else
    // throws "Unknown port type: " and the text (bits is 0 then).
    static void vParsePortType(const std::string& text, unsigned& bits);
    // A child "ProcessingObject" of the class.
    void vParsePOInstance(const XmlElement& element, StructureMember& member) const;
    // "DeviceAbstraction": the definition, then its parameter values beside it in the member.
    void vParseDeviceAbstraction(const XmlElement& element, StructureMember& member) const;
    // "FromInput", "ToOutput", "FromDA", "ToDA" or "LayoutDA".
    void vParseLayoutElement(const XmlElement& element, StructureMember& member) const;

    // One typed attribute element, checked, into an attribute definition of T.
    template <typename T>
    static void vParseAttribute(const XmlElement& element, StructureMember& member);
    // One parameter-value element of T; daName, when not empty, names the device abstraction
    // instead of the element's "DeviceAbstraction".
    template <typename T>
    static void vParseParameterValue(const XmlElement& element, StructureMember& member,
                                     const std::string& daName);

    // Design elements: the VD instances of a "Device" element into the configuration.
    void vParseDevice(const XmlElement& element, Configuration& configuration) const;
    // One "ProcessingObjectInstance" and its nested ones, appended to the parent's children.
    void vParseChildPO(const XmlElement& element, unsigned char vdId, ConfigObjectInstance& parent) const;
    // The state-variable and attribute values of an instance element.
    void vParseObjectSettings(const XmlElement& element, OstObjectSettings& settings) const;
    // "DeviceAbstraction" (property children) and "Param" (a "path") children.
    void vParseDAProperties(const XmlElement& element, OstObjectSettings& settings) const;
    // "User" children with their "SV" children: permission letters R, W, g and s.
    void vParsePermissions(const XmlElement& element, ConfigObjectInstance& instance) const;

private:
    // The settings of an instance element: SV values, attribute values, DA properties and plain
    // properties.
    OstObjectSettings readInstanceSettings(const XmlElement& element) const;

    // The VD ids and object addresses of the current "Device" element.
    mutable std::vector<unsigned char> m_vdIds;
    mutable std::vector<LocalObjectAddress> m_objectAddresses;
};

} // namespace Sarn
