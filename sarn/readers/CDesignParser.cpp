/*
 * Turns design, recall-table and scene XML into runtime structures. Text and files are loaded into
 * an XmlDocument and meet in one vParse, which walks the root's children in document order, so a
 * class defined inline is registered before a device that follows it is read. Class definitions
 * and devices are handed to the CPOParser. Results grow in local objects and reach the caller's at
 * the end, which is what lets an exception leave the caller's data as it was.
 */
#include "sarn/readers/CDesignParser.h"

#include "sarn/core/InternalAddress.h"
#include "sarn/core/LocalSVAddress.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/SceneTable.h"
#include "sarn/readers/CPOClassInfo.h"
#include "sarn/readers/CPOParser.h"
#include "sarn/readers/XmlDocument.h"
#include "sarn/readers/XmlIds.h"
#include "sarn/runtime/ConfigObjectInstance.h"
#include "sarn/runtime/Configuration.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/RecallTable.h"
#include "sarn/runtime/VD.h"
#include "sarn/streams/SarnException.h"

#include <vector>

namespace Sarn {

namespace {

constexpr unsigned supportedVersion = 1;

// Demands an exact match, so a higher version is refused just as a lower one is. The kind serves
// the message alone.
void checkVersion(const XmlElement& root, const XmlDocument& document, const char* kind)
{
    const unsigned version = root.attribute<unsigned>("Version");
    if (version != supportedVersion) {
        throw SarnException("XML parser error in " + document.value() + ": " + kind +
                            " xml version mismatch, provided: " + std::to_string(version) +
                            " expected: " + std::to_string(supportedVersion) + "\n");
    }
}

// The first child element, which the element must have.
void requireChildElement(const XmlElement& element)
{
    if (element.children().empty()) {
        throw XmlException("Child element missing in element <" + element.name() + ">");
    }
}

} // namespace

CDesignParser::CDesignParser(const CPOParser& poParser)
    : m_poParser(poParser)
{}

void CDesignParser::vParse(std::list<Configuration>& configurations, RecallTable& table,
                           const XmlDocument& document) const
{
    const XmlElement root = document.firstChildRequired("Design");
    checkVersion(root, document, "Design");
    requireChildElement(root);

    // Read into temporaries; the caller's list and table change only when all of it was read.
    std::list<Configuration> read;
    // Starts as a copy of the caller's table, so a design without a "RecallTable" element hands
    // back the same content.
    RecallTable readTable = table;
    for (const XmlElement& child : root.children()) {
        const std::string tag = child.name();
        if (tag == "ProcessingObject" || tag == "VirtualDevice") {
            // The record is dropped after use, because registering the class with the factories is
            // what counts here. The version and class-id checks of vParseDefinitionFile are not
            // part of this path.
            CPOClassInfo classInfo;
            m_poParser.vParsePODefinition(classInfo, child, document);
        } else if (tag == "Device") {
            const OstString name = child.attributeText("Name");
            unsigned short nodeAddress = 0;
            // The attribute is optional; without it the address stays 0.
            readId(child, "NodeAddress", nodeAddress, false);
            read.emplace_back(nodeAddress, name);
            m_poParser.vParseDevice(child, read.back());
        } else if (tag == "RecallTable") {
            vParseRecallTable(child, readTable);
        }
    }
    // Splicing relinks the list nodes without copying them and puts them behind the configurations
    // already there.
    configurations.splice(configurations.end(), read);
    table = readTable;
}

void CDesignParser::vParseString(const std::string& text, std::list<Configuration>& configurations,
                                 RecallTable& table) const
{
    XmlDocument document;
    document.parse(text);
    vParse(configurations, table, document);
}

void CDesignParser::vParseString(const std::string& text, std::list<Configuration>& configurations) const
{
    // The table is dropped on return, but its element is still read, so a failure in it fails the
    // whole call.
    RecallTable table;
    vParseString(text, configurations, table);
}

void CDesignParser::vParseFile(const std::string& fileName, std::list<Configuration>& configurations,
                               RecallTable& table) const
{
    XmlDocument document;
    document.load(fileName);
    vParse(configurations, table, document);
}

void CDesignParser::vParseFile(const std::string& fileName, std::list<Configuration>& configurations) const
{
    RecallTable table;
    vParseFile(fileName, configurations, table);
}

void CDesignParser::vParseObjectString(const std::string& text, ConfigObjectInstance& parent) const
{
    XmlDocument document;
    document.parse(text);
    // The text names no VD, so 0 takes its place in the duplicate check and in the message of
    // vParseChildPO.
    m_poParser.vParseChildPO(document.firstChildRequired("ProcessingObjectInstance"), 0, parent);
}

// Starts from an empty table and assigns it at the end, so a second "RecallTable" element in a
// design replaces the first instead of adding to it.
void CDesignParser::vParseRecallTable(const XmlElement& element, RecallTable& table) const
{
    RecallTable read;
    for (const XmlElement& group : element.children()) {
        const std::string tag = group.name();
        const bool presets = tag == "MasterRecalls";
        if (!presets && tag != "SceneRecalls") {
            continue;
        }
        for (const XmlElement& recall : group.children("Recall")) {
            const auto number = readId<unsigned short>(recall, "ID");
            // A "Recall" without "Node" children is still entered, with an empty list.
            std::vector<unsigned short> nodes;
            for (const XmlElement& node : recall.children("Node")) {
                nodes.push_back(readId<unsigned short>(node, "ID"));
            }
            if (presets) {
                read.setNodesForPreset(number, nodes);
            } else {
                read.setNodesForScene(number, nodes);
            }
        }
    }
    table = read;
}

// Descends from scene to VD instance to object, resolving each name or id against the live node,
// and files every value under the triple of VD id, object id and state variable id.
void CDesignParser::vParseScenes(const std::string& text, Device& device) const
{
    XmlDocument document;
    document.parse(text);
    const XmlElement root = document.firstChildRequired("Scenes");
    checkVersion(root, document, "Scene");
    requireChildElement(root);

    const InternalAddress caller;
    Node& node = device.getNode();
    SceneTable read;
    for (const XmlElement& sceneElement : root.children("Scene")) {
        const auto number = readId<unsigned short>(sceneElement, "ID");
        Scene scene(sceneElement.attributeText("Name"), number);
        requireChildElement(sceneElement);
        for (const XmlElement& vdElement : sceneElement.children("VirtualDeviceInstance")) {
            requireChildElement(vdElement);
            // An "ID" attribute takes precedence over "Name" here, and likewise for objects and
            // state variables below.
            VD& vd = vdElement.hasAttribute("ID")
                         ? node.findVD(readId<unsigned char>(vdElement, "ID"), caller)
                         : node.findVD(vdElement.attributeText("Name"), caller, true);
            const auto addValue = [&](const XmlElement& valueElement, OstObject& object, unsigned objectId) {
                unsigned short svId = 0;
                if (valueElement.hasAttribute("ID")) {
                    svId = readId<unsigned short>(valueElement, "ID");
                    // The lookup by id needs this null check, whereas the lookup by name yields
                    // the id itself.
                    if (object.findSV(svId, caller) == nullptr) {
                        throw SarnException("SV not found: " + std::to_string(svId));
                    }
                } else {
                    svId = object.findSV(valueElement.attributeText("Name"), caller, true);
                }
                // Presence decides, not content: an empty "Value" attribute is used as it is, and
                // the element's text is not consulted.
                const OstString value = valueElement.hasAttribute("Value")
                                            ? valueElement.attributeText("Value")
                                            : valueElement.text(false);
                // The value is kept as text; no conversion to the state variable's type takes
                // place here.
                scene[LocalSVAddress(vd.getVDId(), objectId, svId)] = OstValue(value);
            };
            for (const XmlElement& child : vdElement.children()) {
                const std::string tag = child.name();
                if (tag == "ProcessingObjectInstance") {
                    requireChildElement(child);
                    OstObject* object = child.hasAttribute("ID")
                                            ? vd.findChildObject(readId<unsigned>(child, "ID"), caller)
                                            : vd.findChildObject(child.attributeText("Name"), caller, true);
                    if (object == nullptr) {
                        throw SarnException("Object not found in VD " + std::to_string(vd.getVDId()) + "\n" +
                                            createDebugInfo(child));
                    }
                    for (const XmlElement& valueElement : child.children("SvValue")) {
                        addValue(valueElement, *object, object->getObjectId());
                    }
                } else if (tag == "SvValue") {
                    // A value directly below the VD belongs to the VD itself, which is addressed
                    // as object 0.
                    addValue(child, vd, 0);
                }
            }
        }
        read.emplace(number, std::move(scene));
    }
    // Reached after the last scene has been read; the former scenes move into the local table and
    // go with it.
    device.getScenes().swap(read);
}

} // namespace Sarn
