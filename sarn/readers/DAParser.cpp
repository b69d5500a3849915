#include "sarn/readers/DAParser.h"

#include "sarn/core/DAParameterBase.h"
#include "sarn/core/DeviceAbstractionInterface.h"
#include "sarn/core/IdRange.h"
#include "sarn/core/OstObjectStructure.h"
#include "sarn/readers/XmlDocument.h"
#include "sarn/readers/XmlIds.h"
#include "sarn/readers/XmlLimits.h"
#include "sarn/streams/SarnException.h"
#include "sarn/typed/DAParameterDefinition.h"
#include "sarn/typed/DAPortDefinition.h"

namespace Sarn {

namespace {

struct Dimensions
{
    unsigned width = 1;
    unsigned height = 1;
    OstString widthOption;
    OstString heightOption;
};

Dimensions readDimensions(const XmlElement& element)
{
    int width = 1;
    int height = 1;
    element.attribute("Width", width, false);
    element.attribute("Height", height, false);
    // A negative size, or one beyond what a document may ask for, is refused; 0 counts as 1 when
    // the parameter is made.
    const Dimensions size{narrowId<unsigned>(width, "Width"), narrowId<unsigned>(height, "Height"),
                          element.attributeText("WidthProperty", false),
                          element.attributeText("HeightProperty", false)};
    checkXmlParameterSize(element, size.width, size.height);
    return size;
}

unsigned fullId(unsigned type, const XmlElement& element)
{
    return type * 0x10000u + readId<unsigned short>(element, "ID");
}

template <typename T>
void readParameters(const XmlElement& root, const char* tag, DeviceAbstractionInterface& interface)
{
    for (const XmlElement& element : root.children(tag)) {
        const unsigned id = fullId(interface.getType(), element);
        const OstString name = element.attributeText("Name");
        const T min = element.attribute<T>("Min");
        const T max = element.attribute<T>("Max");
        const T defaultValue = element.attribute<T>("Default");
        const bool sensor = CParser::bParseTrueFalseWithDefault(element, "IsSensor", false);
        const Dimensions size = readDimensions(element);
        interface.addParameterDefinition(std::make_unique<DAParameterDefinition<T>>(
            id, name, sensor ? DAParameterBase::SENSOR : 0u, min, max, defaultValue, size.width, size.height,
            size.widthOption, size.heightOption));
    }
}

template <typename Port>
void readPorts(const XmlElement& root, const char* tag, DeviceAbstractionInterface& interface)
{
    for (const XmlElement& element : root.children(tag)) {
        const unsigned id = fullId(interface.getType(), element);
        const OstString name = element.attributeText("Name");
        const OstString min = element.attributeText("Min", false);
        const OstString max = element.attributeText("Max", false);
        const OstString defaultValue = element.attributeText("Default", false);
        const Dimensions size = readDimensions(element);
        interface.addParameterDefinition(std::make_unique<Port>(id, name, 0u, 1u, min, max, defaultValue,
                                                                size.width, size.height, size.widthOption,
                                                                size.heightOption));
    }
}

} // namespace

std::unique_ptr<DeviceAbstractionInterface> DAParser::vParseDefinitionData(const std::string& xmlText) const
{
    try {
        XmlDocument document;
        document.parse(xmlText);
        return pParseDefinitionFile(document);
    } catch (const SarnException&) {
        throw;
    } catch (const std::exception& error) {
        throw SarnException(error.what());
    }
}

std::unique_ptr<DeviceAbstractionInterface> DAParser::pParseDefinitionFile(const std::string& fileName) const
{
    XmlDocument document;
    document.load(fileName);
    return pParseDefinitionFile(document);
}

std::unique_ptr<DeviceAbstractionInterface> DAParser::pParseDefinitionFile(const XmlDocument& document) const
{
    const XmlElement root = document.firstChildRequired("DeviceAbstraction");
    root.attribute<unsigned>("Version");
    const auto type = readId<unsigned short>(root, "Type");
    const OstString name = root.attributeText("Name");

    auto interface = std::make_unique<DeviceAbstractionInterface>(type, name);
    // Type by type in this order, so a repeated id is reported on the later type.
    readParameters<signed char>(root, "ByteParameter", *interface);
    readParameters<unsigned char>(root, "UByteParameter", *interface);
    readParameters<short>(root, "WordParameter", *interface);
    readParameters<unsigned short>(root, "UWordParameter", *interface);
    readParameters<int>(root, "LongParameter", *interface);
    readParameters<unsigned>(root, "ULongParameter", *interface);
    readParameters<long long>(root, "Long64Parameter", *interface);
    readParameters<unsigned long long>(root, "ULong64Parameter", *interface);
    readParameters<float>(root, "Float32Parameter", *interface);
    readParameters<double>(root, "Float64Parameter", *interface);
    readParameters<OstString>(root, "StringParameter", *interface);
    readParameters<OstBlock>(root, "BlockParameter", *interface);
    readPorts<DAInPortDefinition<OstString>>(root, "InPort", *interface);
    readPorts<DAOutPortDefinition<OstString>>(root, "OutPort", *interface);

    // Scripted properties become children of the scratch member and are no defaults of the type.
    OstObjectStructure scratch;
    vParsePropertyInstances(root, scratch);
    PropertyMap properties;
    scratch.getProperties(properties);
    for (const auto& property : properties) {
        interface->setProperty(property.first, property.second);
    }
    return interface;
}

} // namespace Sarn
