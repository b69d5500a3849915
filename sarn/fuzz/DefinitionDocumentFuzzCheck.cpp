/*
 * Picks a reader by the root element and checks what is expected of that reader. The text is
 * parsed here to find the root; the document readers then get the text itself, while a state
 * variable is read from the parsed element. Exceptions that a helper does not settle are judged in
 * one place, checkDefinitionDocument. A root that matches none of the names gives the empty text.
 */
#include "DefinitionDocumentFuzzCheck.h"

#include "sarn/core/DeviceAbstractionInterface.h"
#include "sarn/core/OstObjectFactory.h"
#include "sarn/core/OstObjectStructure.h"
#include "sarn/readers/CDesignParser.h"
#include "sarn/readers/CPOParser.h"
#include "sarn/readers/DAParser.h"
#include "sarn/readers/XmlDocument.h"
#include "sarn/runtime/Configuration.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/RecallTable.h"
#include "sarn/runtime/VDFactory.h"
#include "sarn/streams/OstMemoryStream.h"
#include "sarn/streams/SarnException.h"

#include <list>
#include <vector>

namespace SarnFuzz {

namespace {

std::vector<unsigned char> bytesOf(const Sarn::DeviceAbstractionInterface& interface)
{
    Sarn::OstMemoryStream stream;
    interface.serialize(stream);
    return std::vector<unsigned char>(stream.getData(), stream.getData() + stream.getSize());
}

// Judges equality on serialized bytes. The copy starts from blank constructor values, so what
// matches the original has come through the stream.
std::string checkDeviceAbstraction(const std::string& text)
{
    const auto interface = Sarn::DAParser().vParseDefinitionData(text);
    Sarn::OstMemoryStream stream;
    interface->serialize(stream);
    Sarn::DeviceAbstractionInterface copy(0, Sarn::OstString());
    copy.deserialize(stream);
    return bytesOf(copy) == bytesOf(*interface) ? std::string()
                                                : "a device abstraction changes through its stream form";
}

// Works from the document and not from the configurations, because a refused design should leave
// none and may still have registered classes before it failed. Only direct children of the design
// element are looked at.
void removeInlineClasses(const Sarn::XmlDocument& document)
{
    const auto design = document.firstChild("Design");
    if (!design) {
        return;
    }
    for (const Sarn::XmlElement& child : design->children()) {
        unsigned classId = 0;
        // Without a readable number there is no id to remove, so the child is passed over.
        if (!child.hasAttribute("ClassID") || !Sarn::readXmlText(child.attributeText("ClassID"), classId)) {
            continue;
        }
        if (child.name() == "VirtualDevice") {
            Sarn::VDFactory::removeStructure(static_cast<unsigned short>(classId));
        } else if (child.name() == "ProcessingObject") {
            Sarn::OstObjectFactory::removeStructure(static_cast<unsigned short>(classId));
        }
    }
}

std::string checkDesign(const std::string& text, const Sarn::XmlDocument& document)
{
    const Sarn::CPOParser classes;
    std::list<Sarn::Configuration> configurations;
    Sarn::RecallTable table;
    std::string violation;
    try {
        Sarn::CDesignParser(classes).vParseString(text, configurations, table);
    } catch (const Sarn::SarnException&) {
        // The list was empty before the call, so anything in it now came from the refused design.
        if (!configurations.empty()) {
            violation = "a refused design added configurations";
        }
    } catch (...) {
        // The foreign exception has to reach the caller's report, but the inline classes must go
        // first or they would stay registered for the next input.
        removeInlineClasses(document);
        throw;
    }
    removeInlineClasses(document);
    return violation;
}

} // namespace

std::string checkDefinitionDocument(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        Sarn::XmlDocument document;
        document.parse(text);
        if (document.firstChild("DeviceAbstraction")) {
            return checkDeviceAbstraction(text);
        }
        if (document.firstChild("Design")) {
            return checkDesign(text, document);
        }
        if (document.firstChild("Scenes")) {
            const Sarn::CPOParser classes;
            Sarn::Device device(1);
            Sarn::CDesignParser(classes).vParseScenes(text, device);
            return std::string();
        }
        for (const char* tag :
             {"StateVariable", "UByteStateVariable", "Float32StateVariable", "StringStateVariable"}) {
            if (const auto element = document.firstChild(tag)) {
                // The filled structure is dropped; in this branch only a foreign exception counts
                // as a violation.
                Sarn::OstObjectStructure structure;
                Sarn::CPOParser::vParseStateVariableElement(*element, structure);
            }
        }
    } catch (const Sarn::SarnException&) {
    } catch (const std::exception& e) {
        return std::string("a foreign exception left a definition reader: ") + e.what();
    } catch (...) {
        return "something not an exception left a definition reader";
    }
    return std::string();
}

} // namespace SarnFuzz
