#pragma once

#include "sarn/readers/XmlElement.h"

#include <memory>
#include <optional>
#include <string>

class TiXmlDocument;

namespace Sarn {

// One parsed XML document (the reader layer over TinyXML). Parsing and loading throw
// XmlException with TinyXML's description, line and column. A document nested deeper than
// maxDepth elements is refused before TinyXML sees it, since its parser recurses once per level.
class XmlDocument
{
public:
    static constexpr int maxDepth = 256;

    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Parses the text (encoding detected from the text).
    void parse(const std::string& text);
    // Loads and parses the file; the document's value becomes the file name.
    void load(const std::string& fileName);

    // The file name of a loaded document, empty for a parsed text.
    std::string value() const;

    // The first top-level element of that tag, if any.
    std::optional<XmlElement> firstChild(const std::string& tag) const;
    // The same, throwing XmlException when there is none.
    XmlElement firstChildRequired(const std::string& tag) const;

private:
    std::unique_ptr<TiXmlDocument> m_document;
};

} // namespace Sarn
