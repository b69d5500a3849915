#pragma once

#include "sarn/readers/CParser.h"
#include "sarn/streams/OstString.h"

namespace Sarn {

class OstObjectSettings;
class StructureMember;
class XmlElement;

// The state-variable part of the definition readers: one state-variable element ("StateVariable",
// whose value type follows from its control law, or a typed "UByteStateVariable" ...) becomes an
// SVDefinition appended to the class tree with its enumeration texts, property children,
// attribute scripts and bindings; the initial-value elements of an instance ("SvValue",
// "Float32SVV" ...) become values of its settings.
//
// A control law that is not registered falls back silently to the percent law (1514, "PERCENT"),
// whose state variables read no value attributes and range 0 to 100. Every failure is a
// SarnException whose text ends with the element's place ("@ LINE : n"), one line per reader
// level.
class CSVParser : public CParser
{
public:
    static constexpr unsigned short PercentClassId = 1514;

    // Appends the definition of one state-variable element to the parent and returns it (owned
    // by the parent).
    static StructureMember* vParseStateVariableElement(const XmlElement& element, StructureMember& parent);

    // The flag word: Developer 0x1, Sensor 0x2, Protected 0x4, Modified 0x8, Event 0x10,
    // Readonly 0x20, InPreset 0x10000 (default true), NoInitialSet 0x20000, InCurrent 0x40000
    // (default true).
    static void vParseSVFlags(const XmlElement& element, unsigned& flags);
    // The instance flag word: Enabled 0x1, UseMinOut 0x2, UseMaxOut 0x4, each true by default.
    static void vParseSVInstanceFlags(const XmlElement& element, unsigned short& flags);

    // Every initial-value and state-variable child of an instance element into its settings;
    // other children are left to the other readers.
    static void vParseStateVariableValues(const XmlElement& element, OstObjectSettings& settings);

    // One "Binding": the state variable is svName when given, else the "StateVariable" attribute;
    // "DeviceAbstraction" and "Parameter", or the short form "Param" with the parameter "p_param".
    static void vParseSVBinding(const XmlElement& element, StructureMember& parent, const OstString& svName);

    // One "AttributeValue" child of a state variable: an attribute worked out by a script. Without
    // "Script" it adds nothing.
    static void vParseSVAttributeValue(const XmlElement& element, StructureMember& sv);
};

} // namespace Sarn
