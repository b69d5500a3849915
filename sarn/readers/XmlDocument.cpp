#include "sarn/readers/XmlDocument.h"

#include "sarn/core/SarnException.h"

#include <tinyxml.h>

namespace Sarn {
namespace Xml {

namespace {

void throwOnError(const TiXmlDocument& document)
{
    if (document.Error()) {
        throw SarnException(std::string(document.ErrorDesc()) + " at line " +
                            std::to_string(document.ErrorRow()) + ", column " +
                            std::to_string(document.ErrorCol()) +
                            (document.ValueStr().empty() ? std::string() : " of " + document.ValueStr()));
    }
}

} // namespace

std::unique_ptr<TiXmlDocument> parseDocument(const std::string& text)
{
    auto document = std::make_unique<TiXmlDocument>();
    document->Parse(text.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
    throwOnError(*document);
    return document;
}

std::unique_ptr<TiXmlDocument> loadDocument(const std::string& fileName)
{
    auto document = std::make_unique<TiXmlDocument>(fileName);
    document->LoadFile(TIXML_ENCODING_UNKNOWN);
    throwOnError(*document);
    return document;
}

const TiXmlElement& requiredChild(const TiXmlDocument& document, const char* name)
{
    const TiXmlElement* element = document.FirstChildElement(name);
    if (!element)
        throw SarnException(std::string("Child element '") + name + "' does not exist in the document");
    return *element;
}

const TiXmlElement& requiredChild(const TiXmlElement& element, const char* name)
{
    const TiXmlElement* child = name ? element.FirstChildElement(name) : element.FirstChildElement();
    if (!child) {
        throw SarnException(std::string("Child element") +
                            (name ? std::string(" '") + name + "'" : std::string()) +
                            " does not exist in element '" + element.Value() + "'");
    }
    return *child;
}

} // namespace Xml
} // namespace Sarn
