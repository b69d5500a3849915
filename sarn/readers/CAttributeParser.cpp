/*
 * Walks an element's attribute-value children in one pass per type and stores what it reads in the
 * settings as OstValues. The tag selects the C++ type through dispatchTypedTag, which calls the
 * reader template for it, and the order of the passes decides which value of a key is stored last.
 */
#include "sarn/readers/CAttributeParser.h"

#include "sarn/core/OstObjectSettings.h"
#include "sarn/core/OstValue.h"
#include "sarn/readers/XmlIds.h"

namespace Sarn {

const XmlTagFamily CAttributeParser::attributeValueTags{"AttributeValue", XmlTagFamily::allTypes, true};

namespace {

template <typename T>
void readAttributeValue(const XmlElement& element, OstObjectSettings& settings)
{
    const OstString debugInfo = createDebugInfo(element);
    try {
        T typed{};
        element.text(typed);
        OstValue value(typed);
        value.setDebugInfo(debugInfo);
        if (element.hasAttribute("ID")) {
            settings.addAttributeValue(readId<unsigned short>(element, "ID"), value);
        } else {
            settings.addAttributeValue(element.attributeText("Name"), value);
        }
    } catch (const std::exception& e) {
        SarnException wrapped(e.what());
        wrapped.addText(debugInfo);
        throw wrapped;
    }
}

} // namespace

void CAttributeParser::vParseAttributeValues(const XmlElement& element, OstObjectSettings& settings)
{
    static const char* const order[] = {"Byte",   "UByte",  "Word",     "UWord",   "Long",
                                        "ULong",  "Long64", "ULong64",  "Float32", "Float64",
                                        "String", "Block",  "BigBlock", ""};
    for (const char* type : order) {
        // The type goes in front of the kind: "Byte" makes "ByteAttributeValue", and the empty
        // last entry leaves the bare untyped tag.
        const std::string tag = std::string(type) + attributeValueTags.kind;
        for (const XmlElement& child : element.children(tag)) {
            // The lambda gets a tag object, not a value; its nested type picks the template
            // instance.
            dispatchTypedTag(attributeValueTags, tag, [&](auto typeTag) {
                readAttributeValue<typename decltype(typeTag)::type>(child, settings);
            });
        }
    }
}

} // namespace Sarn
