#pragma once

#include "sarn/core/DALayoutElement.h"
#include "sarn/core/WireEnd.h"

#include <map>
#include <vector>

namespace Sarn {

class OstObject;

// 0 a single path ("Single Path"), 1 automatic ("Auto"); any other value adds no wiring.
using LayoutType = unsigned;

// The signal path inside a processing object, as its class describes it: elements from input
// ports, through device abstractions, to output ports. addInternalWires turns the elements into
// wire ends and enters each connection into the wiring map, receiving end -> feeding end.
//
// A single path is a chain read in order: a source (FromInput, FromDA) opens, a via element
// (LayoutDA) connects its in end to the open source and becomes the source, and a sink (ToOutput,
// ToDA) connects to the source and closes it; a sink or via element without an open source, or a
// source while one is open, is "Error in Single Path". An automatic layout pairs all receiving
// ends with all feeding ends in the order they appear ("Error in auto layout" when the two lists
// differ in length; nothing is entered then).
class DALayout
{
public:
    static constexpr LayoutType SINGLE_PATH = 0;
    static constexpr LayoutType AUTO = 1;

    using WiringMap = std::map<WireEnd, WireEnd>;

    DALayout() = default;
    explicit DALayout(LayoutType type)
        : m_type(type)
    {}

    void addElement(const OstString& name, const StructureMember& definition, const DAParameterIndex& index);
    LayoutType getType() const { return m_type; }
    const std::vector<DALayoutElement>& getElements() const { return m_elements; }

    void addInternalWires(OstObject& object, WiringMap& map) const;

    // The decoders of the elements; the port ones throw "Port does not match layout type" when the
    // element's port type shares no bit with the port's, the device-abstraction ones "Ambiguous DA
    // param" when an unnamed port does not pick exactly one parameter.
    static void decodeFromInput(OstObject& object, const DALayoutElement& element, WireEnd& end);
    static void decodeToOutput(OstObject& object, const DALayoutElement& element, WireEnd& end);
    static void decodeFromDA(OstObject& object, const DALayoutElement& element, WireEnd& end);
    static void decodeToDA(OstObject& object, const DALayoutElement& element, WireEnd& end);
    static void decodeLayoutDA(OstObject& object, const DALayoutElement& element, WireEnd& in, WireEnd& out);

private:
    void expandSinglePath(OstObject& object, WiringMap& map) const;
    void expandAuto(OstObject& object, WiringMap& map) const;

    LayoutType m_type = SINGLE_PATH;
    std::vector<DALayoutElement> m_elements;
};

} // namespace Sarn
