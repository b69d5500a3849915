#pragma once

#include "sarn/readers/CParser.h"

namespace Sarn {

class OstObjectSettings;
class StructureMember;

// The state-variable reader: state-variable elements of a class body, the state-variable values
// of an instance and bindings. (Its least form, so the class reader can call it.)
class CSVParser : public CParser
{
public:
    // One "StateVariable" or typed state-variable element, appended to the member as a
    // state-variable definition.
    static void vParseStateVariableElement(const XmlElement& element, StructureMember& member);
    // The state-variable value children of an instance element, into the settings.
    static void vParseStateVariableValues(const XmlElement& element, OstObjectSettings& settings);
    // One "Binding" element, appended to the member; with an empty name the element's own
    // "StateVariable" attribute names the state variable.
    static void vParseSVBinding(const XmlElement& element, StructureMember& member, const OstString& svName);
};

} // namespace Sarn
