#pragma once

#include <memory>
#include <string>

class TiXmlDocument;
class TiXmlElement;

namespace Sarn {
namespace Xml {

// A document parsed from a text (unnamed) or loaded from a file (named after its path). A text
// that is not well-formed XML throws a SarnException with the parser's description and place.
std::unique_ptr<TiXmlDocument> parseDocument(const std::string& text);
std::unique_ptr<TiXmlDocument> loadDocument(const std::string& fileName);

// The first top-level element of that name; throws when there is none.
const TiXmlElement& requiredChild(const TiXmlDocument& document, const char* name);
// The first child element (of any name when name is null); throws when there is none.
const TiXmlElement& requiredChild(const TiXmlElement& element, const char* name = nullptr);

} // namespace Xml
} // namespace Sarn
