#pragma once

#include "sarn/readers/CParser.h"

namespace Sarn {

class OstObjectSettings;

// Reads the attribute values of an instance element of a design into its settings.
class CAttributeParser : public CParser
{
public:
    // The typed tags Byte ... BigBlock in front of "AttributeValue", and the untyped
    // "AttributeValue" (a String).
    static const XmlTagFamily attributeValueTags;

    // Every attribute-value child: first the typed ones, type by type in this order: Byte, UByte,
    // Word, UWord, Long, ULong, Long64, ULong64, Float32, Float64, String, Block, BigBlock (each
    // type's in document order); then the untyped ones, so an
    // untyped value wins over a typed one of the same key. A value is stored under "ID" when
    // present, else under "Name", carrying the element's "@ LINE : " text. The first failing
    // element ends the read with a SarnException of the failure's text, a line feed and its line;
    // values stored before it stay.
    static void vParseAttributeValues(const XmlElement& element, OstObjectSettings& settings);
};

} // namespace Sarn
