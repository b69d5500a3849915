#include "sarn/readers/XmlDocument.h"

#include <tinyxml.h>

#include <fstream>
#include <sstream>

namespace Sarn {

namespace {

// Skips from pos past the first occurrence of end (to the end of the text when there is none).
std::size_t skipPast(const std::string& text, std::size_t pos, const char* end)
{
    const auto found = text.find(end, pos);
    return found == std::string::npos ? text.size() : found + std::char_traits<char>::length(end);
}

// The deepest element nesting of the text, counted the way a tag-by-tag reader sees it: comments,
// CDATA sections, declarations and quoted attribute values are passed over. Errs high, never low.
int nestingDepth(const std::string& text)
{
    int depth = 0;
    int deepest = 0;
    std::size_t pos = 0;
    while ((pos = text.find('<', pos)) != std::string::npos) {
        if (text.compare(pos, 4, "<!--") == 0) {
            pos = skipPast(text, pos + 4, "-->");
        } else if (text.compare(pos, 9, "<![CDATA[") == 0) {
            pos = skipPast(text, pos + 9, "]]>");
        } else if (text.compare(pos, 2, "<?") == 0) {
            pos = skipPast(text, pos + 2, "?>");
        } else if (text.compare(pos, 2, "<!") == 0) {
            pos = skipPast(text, pos + 2, ">");
        } else if (text.compare(pos, 2, "</") == 0) {
            depth = depth > 0 ? depth - 1 : 0;
            pos = skipPast(text, pos + 2, ">");
        } else {
            deepest = std::max(deepest, ++depth);
            char quote = 0;
            char previous = 0;
            for (++pos; pos < text.size(); ++pos) {
                const char c = text[pos];
                if (quote != 0) {
                    quote = c == quote ? 0 : quote;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
                previous = c;
            }
            if (previous == '/' && depth > 0) {
                --depth;
            }
        }
    }
    return deepest;
}

} // namespace

XmlDocument::XmlDocument()
    : m_document(std::make_unique<TiXmlDocument>())
{}

XmlDocument::~XmlDocument() = default;

void XmlDocument::parse(const std::string& text)
{
    if (nestingDepth(text) > maxDepth) {
        throw XmlException("XML elements nested deeper than " + std::to_string(maxDepth) + " levels");
    }
    auto document = std::make_unique<TiXmlDocument>();
    document->Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    if (document->Error()) {
        std::string text = document->ErrorDesc();
        if (document->ErrorRow() > 0) {
            text += " (line " + std::to_string(document->ErrorRow()) + ", column " +
                    std::to_string(document->ErrorCol()) + ")";
        }
        throw XmlException(text);
    }
    m_document = std::move(document);
}

void XmlDocument::load(const std::string& fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    if (!file) {
        throw XmlException("Failed to open file " + fileName);
    }
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) {
        throw XmlException("Failed to read file " + fileName);
    }
    parse(content.str());
    m_document->SetValue(fileName);
}

std::string XmlDocument::value() const
{
    return m_document->ValueStr();
}

std::optional<XmlElement> XmlDocument::firstChild(const std::string& tag) const
{
    const TiXmlElement* element = m_document->FirstChildElement(tag.c_str());
    if (element == nullptr) {
        return std::nullopt;
    }
    return XmlElement(*element);
}

XmlElement XmlDocument::firstChildRequired(const std::string& tag) const
{
    if (auto element = firstChild(tag)) {
        return *element;
    }
    throw XmlException("Child element <" + tag + "> not found in the document " + value());
}

} // namespace Sarn
