#pragma once

#include "sarn/core/IdRange.h"
#include "sarn/readers/XmlElement.h"

#include <string>

namespace Sarn {

// An id attribute of the id type Id (unsigned char, unsigned short, unsigned int): a decimal
// number that must fit the type. A number beyond it or below 0 is refused with XmlException
// "Attribute "<name>" of element <tag> out of range: <n>" instead of being cut to its low bits;
// a text that is no number fails as a conversion. A missing attribute throws when required and
// leaves out unchanged otherwise.
template <typename Id>
void readId(const XmlElement& element, const std::string& attribute, Id& out, bool required = true)
{
    if (!element.hasAttribute(attribute) && !required) {
        return;
    }
    const OstString text = element.attributeText(attribute);
    long long wide = 0;
    if (!readXmlText(text, wide)) {
        throw XmlException("Could not convert \"" + text + "\" of attribute \"" + attribute +
                           "\" in element <" + element.name() + "> to " + xmlTypeName<Id>());
    }
    try {
        out = narrowId<Id>(wide,
                           ("Attribute \"" + attribute + "\" of element <" + element.name() + ">").c_str());
    } catch (const SarnException& e) {
        throw XmlException(e.what());
    }
}

template <typename Id>
Id readId(const XmlElement& element, const std::string& attribute)
{
    Id id{};
    readId(element, attribute, id, true);
    return id;
}

} // namespace Sarn
