#include "sarn/readers/DAParser.h"

#include "sarn/core/DAParameterBase.h"
#include "sarn/core/DeviceAbstractionInterface.h"
#include "sarn/core/IdRange.h"
#include "sarn/core/SarnException.h"
#include "sarn/readers/XmlAttributes.h"
#include "sarn/readers/XmlDocument.h"
#include "sarn/typed/DAParameterDefinition.h"
#include "sarn/typed/DAPortDefinition.h"

#include <tinyxml.h>

namespace Sarn {

namespace {

struct Dimensions
{
    unsigned width;
    unsigned height;
    OstString widthOption;
    OstString heightOption;
};

Dimensions readDimensions(const TiXmlElement& element)
{
    // Negative sizes are refused here; 0 counts as 1 when the parameter is made.
    return {static_cast<unsigned>(narrowId<int>(Xml::optional<int>(element, "Width", 1), "Width")),
            static_cast<unsigned>(narrowId<int>(Xml::optional<int>(element, "Height", 1), "Height")),
            Xml::optionalText(element, "WidthProperty"), Xml::optionalText(element, "HeightProperty")};
}

unsigned fullId(unsigned type, const TiXmlElement& element)
{
    const auto id = narrowId<unsigned short>(Xml::required<unsigned>(element, "ID"), "Parameter ID");
    return type * 0x10000u + id;
}

template <typename T>
void readParameters(const TiXmlElement& root, const char* elementName, DeviceAbstractionInterface& interface)
{
    for (const TiXmlElement* element = root.FirstChildElement(elementName); element;
         element = element->NextSiblingElement(elementName)) {
        const unsigned id = fullId(interface.getType(), *element);
        const OstString name(Xml::requiredText(*element, "Name"));
        const T min = Xml::required<T>(*element, "Min");
        const T max = Xml::required<T>(*element, "Max");
        const T defaultValue = Xml::required<T>(*element, "Default");
        const unsigned flags = Xml::trueFalse(*element, "IsSensor", false) ? DAParameterBase::SENSOR : 0u;
        const Dimensions size = readDimensions(*element);
        interface.addParameterDefinition(
            std::make_unique<DAParameterDefinition<T>>(id, name, flags, min, max, defaultValue, size.width,
                                                       size.height, size.widthOption, size.heightOption));
    }
}

template <typename Port>
void readPorts(const TiXmlElement& root, const char* elementName, DeviceAbstractionInterface& interface)
{
    for (const TiXmlElement* element = root.FirstChildElement(elementName); element;
         element = element->NextSiblingElement(elementName)) {
        const unsigned id = fullId(interface.getType(), *element);
        const OstString name(Xml::requiredText(*element, "Name"));
        const OstString min(Xml::optionalText(*element, "Min"));
        const OstString max(Xml::optionalText(*element, "Max"));
        const OstString defaultValue(Xml::optionalText(*element, "Default"));
        const Dimensions size = readDimensions(*element);
        interface.addParameterDefinition(std::make_unique<Port>(id, name, 0u, 1u, min, max, defaultValue,
                                                                size.width, size.height, size.widthOption,
                                                                size.heightOption));
    }
}

template <typename T>
bool readProperty(const TiXmlElement& element, const char* elementName, DeviceAbstractionInterface& interface)
{
    if (std::string(element.Value()) != elementName)
        return false;
    // A scripted property is worked out per instance; it is no default of the type.
    if (Xml::hasAttribute(element, "Script"))
        return true;
    const OstString name(Xml::requiredText(element, "Name"));
    interface.setProperty(name, OstValue(Xml::convert<T>(Xml::elementText(element, true), elementName)));
    return true;
}

void readProperties(const TiXmlElement& root, DeviceAbstractionInterface& interface)
{
    for (const TiXmlElement* element = root.FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        readProperty<OstString>(*element, "Property", interface) ||
            readProperty<OstString>(*element, "StringProperty", interface) ||
            readProperty<signed char>(*element, "ByteProperty", interface) ||
            readProperty<unsigned char>(*element, "UByteProperty", interface) ||
            readProperty<short>(*element, "WordProperty", interface) ||
            readProperty<unsigned short>(*element, "UWordProperty", interface) ||
            readProperty<int>(*element, "LongProperty", interface) ||
            readProperty<unsigned>(*element, "ULongProperty", interface) ||
            readProperty<long long>(*element, "Long64Property", interface) ||
            readProperty<unsigned long long>(*element, "ULong64Property", interface) ||
            readProperty<float>(*element, "Float32Property", interface) ||
            readProperty<double>(*element, "Float64Property", interface) ||
            readProperty<OstBlock>(*element, "BlockProperty", interface);
    }
}

} // namespace

std::unique_ptr<DeviceAbstractionInterface> DAParser::vParseDefinitionData(const std::string& xmlText) const
{
    try {
        return pParseDefinitionFile(*Xml::parseDocument(xmlText));
    } catch (const SarnException&) {
        throw;
    } catch (const std::exception& error) {
        throw SarnException(error.what());
    }
}

std::unique_ptr<DeviceAbstractionInterface> DAParser::pParseDefinitionFile(const std::string& fileName) const
{
    return pParseDefinitionFile(*Xml::loadDocument(fileName));
}

std::unique_ptr<DeviceAbstractionInterface>
DAParser::pParseDefinitionFile(const TiXmlDocument& document) const
{
    const TiXmlElement& root = Xml::requiredChild(document, "DeviceAbstraction");
    Xml::required<unsigned>(root, "Version");
    const auto type =
        narrowId<unsigned short>(Xml::required<unsigned>(root, "Type"), "Device abstraction type");
    const OstString name(Xml::requiredText(root, "Name"));

    auto interface = std::make_unique<DeviceAbstractionInterface>(type, name);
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
    readProperties(root, *interface);
    return interface;
}

} // namespace Sarn
