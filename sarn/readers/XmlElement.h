#pragma once

#include "sarn/readers/XmlException.h"
#include "sarn/readers/XmlTextRead.h"
#include "sarn/streams/OstString.h"

#include <optional>
#include <string>
#include <vector>

class TiXmlElement;

namespace Sarn {

// A read-only view of one element of a parsed XML document (the reader layer over TinyXML). It
// does not own the element: the XmlDocument it came from must outlive it.
//
// Reads that fail throw XmlException with a text that names the attribute or text and the
// element; the readers add the element's line to it.
class XmlElement
{
public:
    explicit XmlElement(const TiXmlElement& element)
        : m_element(&element)
    {}

    // The tag.
    std::string name() const;
    // The line of the element's start in its document, counted from 1.
    int line() const;

    bool hasAttribute(const std::string& attribute) const;
    // The attribute's text unchanged. A missing attribute throws when required and reads as the
    // empty text otherwise.
    OstString attributeText(const std::string& attribute, bool required = true) const;
    // The attribute converted to T (see readXmlText). A missing attribute throws when required and
    // leaves out unchanged otherwise; a text that does not convert always throws.
    template <typename T>
    void attribute(const std::string& attribute, T& out, bool required = true) const;
    template <typename T>
    T attribute(const std::string& attribute) const
    {
        T value{};
        this->attribute(attribute, value, true);
        return value;
    }

    // True when the element has a non-empty text (TinyXML condenses white space, so a text of
    // blanks only is none).
    bool hasText() const;
    // The element's text. A missing one throws when required and reads as the empty text
    // otherwise.
    OstString text(bool required = true) const;
    // The text converted to T; a missing text throws when required and leaves out unchanged
    // otherwise; a text that does not convert always throws.
    template <typename T>
    void text(T& out, bool required = true) const;

    // The child elements in document order: all of them, or those of one tag.
    std::vector<XmlElement> children() const;
    std::vector<XmlElement> children(const std::string& tag) const;
    // The first child of that tag, if any.
    std::optional<XmlElement> firstChild(const std::string& tag) const;

    const TiXmlElement& raw() const { return *m_element; }

private:
    [[noreturn]] void throwConversion(const std::string& what, const std::string& text,
                                      const char* type) const;

    const TiXmlElement* m_element;
};

template <typename T>
void XmlElement::attribute(const std::string& attribute, T& out, bool required) const
{
    if (!hasAttribute(attribute)) {
        if (required) {
            attributeText(attribute, true);
        }
        return;
    }
    const OstString text = attributeText(attribute);
    if (!readXmlText(text, out)) {
        throwConversion("attribute \"" + attribute + "\"", text, xmlTypeName<T>());
    }
}

template <typename T>
void XmlElement::text(T& out, bool required) const
{
    if (!hasText()) {
        if (required) {
            text(true);
        }
        return;
    }
    const OstString content = text(true);
    if (!readXmlText(content, out)) {
        throwConversion("the text", content, xmlTypeName<T>());
    }
}

// Replaces text with "@ LINE : " and the element's line (counted from 1); the place the readers
// add to failures and attach to what they build.
void createDebugInfo(const XmlElement& element, OstString& text);
OstString createDebugInfo(const XmlElement& element);

} // namespace Sarn
