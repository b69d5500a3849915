#pragma once

#include "sarn/readers/CParser.h"

#include <list>
#include <string>

namespace Sarn {

class Configuration;
struct ConfigObjectInstance;
class CPOParser;
class Device;
class RecallTable;
class XmlDocument;

// Reads design documents (root "Design", version 1): classes defined inline, one configuration
// per "Device" and the recall table; and scene documents (root "Scenes", version 1) into a
// device's table of scenes.
//
// Ids must fit their type: a VD id beyond 255 or a node address beyond 65535 is refused, never
// cut to its low bits.
//
// A document is read whole or not at all: its configurations join the list, and its scenes
// replace the device's, only when every part of it has been read. A failure leaves the list and
// the scenes as they were (classes registered inline before the failure stay registered).
class CDesignParser : public CParser
{
public:
    // The class reader must outlive the design reader.
    explicit CDesignParser(const CPOParser& poParser);

    virtual void vParse(std::list<Configuration>& configurations, RecallTable& table,
                        const XmlDocument& document) const;
    void vParseString(const std::string& text, std::list<Configuration>& configurations,
                      RecallTable& table) const;
    void vParseString(const std::string& text, std::list<Configuration>& configurations) const;
    void vParseFile(const std::string& fileName, std::list<Configuration>& configurations,
                    RecallTable& table) const;
    void vParseFile(const std::string& fileName, std::list<Configuration>& configurations) const;

    // A text whose root is a "ProcessingObjectInstance", appended to the parent's children.
    void vParseObjectString(const std::string& text, ConfigObjectInstance& parent) const;
    // One "RecallTable" element: "MasterRecalls" and "SceneRecalls" of "Recall" numbers with
    // their "Node" addresses.
    void vParseRecallTable(const XmlElement& element, RecallTable& table) const;

    // Replaces the device's scenes by those of the text. The VDs, objects and state variables it
    // names must exist in the device's node.
    void vParseScenes(const std::string& text, Device& device) const;

private:
    const CPOParser& m_poParser;
};

} // namespace Sarn
