/*
 * Runs one input through two readers in turn and reports the first broken rule. The first pass
 * reads a class, looks it up in the registry of its kind and compares stream forms; the second
 * reads a device and runs only when the first found nothing. The registries outlive the call, so
 * the classes of the first pass are removed before its result is returned.
 */
#include "ClassFileFuzzCheck.h"

#include "sarn/core/OstObjectFactory.h"
#include "sarn/core/OstObjectStructure.h"
#include "sarn/readers/CPOParser.h"
#include "sarn/runtime/Configuration.h"
#include "sarn/runtime/VDFactory.h"
#include "sarn/streams/OstMemoryStream.h"
#include "sarn/streams/SarnException.h"

#include <vector>

namespace SarnFuzz {

namespace {

// Gives the serialized form as plain bytes, so that checkRegistered can compare two structures
// without knowing their fields.
std::vector<unsigned char> bytesOf(const Sarn::OstObjectStructure& structure)
{
    Sarn::OstMemoryStream stream;
    structure.serialize(stream);
    return std::vector<unsigned char>(stream.getData(), stream.getData() + stream.getSize());
}

std::string checkRegistered(const Sarn::CPOClassInfo& record)
{
    const Sarn::OstObjectStructure* structure = nullptr;
    if (record.isVirtualDevice) {
        const auto& structures = Sarn::VDFactory::getStructuresMap();
        const auto found = structures.find(record.classId);
        structure = found == structures.end() ? nullptr : found->second;
    } else {
        const auto& structures = Sarn::OstObjectFactory::getStructuresMap();
        const auto found = structures.find(record.classId);
        structure = found == structures.end() ? nullptr : found->second.get();
    }
    if (structure == nullptr) {
        return "an accepted class is not registered";
    }
    // The copy is filled from the stream just written, then both structures are serialized afresh,
    // so a value altered on the way shows up as differing bytes.
    Sarn::OstMemoryStream stream;
    structure->serialize(stream);
    Sarn::OstObjectStructure copy;
    copy.deserialize(stream);
    if (bytesOf(copy) != bytesOf(*structure)) {
        return "the class structure changes through its stream form";
    }
    return std::string();
}

} // namespace

std::string checkClassDocument(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find("OnSvChangeScript") != std::string::npos) {
        return std::string();
    }
    const Sarn::CPOParser parser;
    Sarn::CPOClassInfo record;
    // Holds the result until the clean-up has run; returning from inside the try block would leave
    // the class registered for the next input.
    std::string violation;
    try {
        parser.vParseDefinitionData(record, text);
        violation = checkRegistered(record);
    } catch (const Sarn::SarnException&) {
    } catch (const std::exception& e) {
        violation = std::string("a foreign exception left the class reader: ") + e.what();
    } catch (...) {
        violation = "something not an exception left the class reader";
    }
    // Runs after a refusal as well, because the record can already name classes when the reader
    // throws.
    for (const auto& entry : record.processingObjectClasses) {
        Sarn::OstObjectFactory::removeStructure(static_cast<unsigned short>(entry.first));
    }
    for (const auto& entry : record.virtualDeviceClasses) {
        Sarn::VDFactory::removeStructure(static_cast<unsigned short>(entry.first));
    }
    if (!violation.empty()) {
        return violation;
    }

    try {
        Sarn::XmlDocument document;
        document.parse(text);
        // Any other root leaves nothing to check in this pass.
        if (const auto device = document.firstChild("Device")) {
            Sarn::Configuration configuration;
            parser.vParseDevice(*device, configuration);
        }
    } catch (const Sarn::SarnException&) {
    } catch (const std::exception& e) {
        return std::string("a foreign exception left the design reader: ") + e.what();
    } catch (...) {
        return "something not an exception left the design reader";
    }
    return std::string();
}

} // namespace SarnFuzz
