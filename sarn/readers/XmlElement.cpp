#include "sarn/readers/XmlElement.h"

#include <tinyxml.h>

namespace Sarn {

std::string XmlElement::name() const
{
    return m_element->ValueStr();
}

int XmlElement::line() const
{
    return m_element->Row();
}

bool XmlElement::hasAttribute(const std::string& attribute) const
{
    return m_element->Attribute(attribute.c_str()) != nullptr;
}

OstString XmlElement::attributeText(const std::string& attribute, bool required) const
{
    const char* value = m_element->Attribute(attribute.c_str());
    if (value == nullptr) {
        if (required) {
            throw XmlException("Attribute \"" + attribute + "\" missing in element <" + name() + ">");
        }
        return OstString();
    }
    return OstString(value);
}

bool XmlElement::hasText() const
{
    const char* value = m_element->GetText();
    return value != nullptr && *value != '\0';
}

OstString XmlElement::text(bool required) const
{
    if (!hasText()) {
        if (required) {
            throw XmlException("Text missing in element <" + name() + ">");
        }
        return OstString();
    }
    return OstString(m_element->GetText());
}

std::vector<XmlElement> XmlElement::children() const
{
    std::vector<XmlElement> result;
    for (const TiXmlElement* child = m_element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        result.emplace_back(*child);
    }
    return result;
}

std::vector<XmlElement> XmlElement::children(const std::string& tag) const
{
    std::vector<XmlElement> result;
    for (const TiXmlElement* child = m_element->FirstChildElement(tag.c_str()); child != nullptr;
         child = child->NextSiblingElement(tag.c_str())) {
        result.emplace_back(*child);
    }
    return result;
}

std::optional<XmlElement> XmlElement::firstChild(const std::string& tag) const
{
    const TiXmlElement* child = m_element->FirstChildElement(tag.c_str());
    if (child == nullptr) {
        return std::nullopt;
    }
    return XmlElement(*child);
}

void XmlElement::throwConversion(const std::string& what, const std::string& text, const char* type) const
{
    throw XmlException("Could not convert \"" + text + "\" of " + what + " in element <" + name() + "> to " +
                       type);
}

void createDebugInfo(const XmlElement& element, OstString& text)
{
    text = "@ LINE : " + std::to_string(element.line());
}

OstString createDebugInfo(const XmlElement& element)
{
    OstString text;
    createDebugInfo(element, text);
    return text;
}

} // namespace Sarn
