#include "sarn/core/DALayout.h"

#include "sarn/core/DAParameterBase.h"
#include "sarn/core/DeviceAbstraction.h"
#include "sarn/core/LayoutDADefinition.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/OstObjectPort.h"
#include "sarn/core/PathPortDefinition.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

namespace {

void decodePort(OstObject& object, const DALayoutElement& element, WireEnd& end, bool output)
{
    const unsigned index =
        output ? object.getOutputIndex(element.getName()) : object.getInputIndex(element.getName());
    const OstObjectPort& port = output ? object.getOutputs()[index] : object.getInputs()[index];
    const auto& definition = static_cast<const PathPortDefinition&>(*element.getDefinition());
    if ((definition.getPortType() & port.getSupportedTypes()) == 0) {
        throw SarnException("Port does not match layout type");
    }
    end = WireEnd(output ? WireEnd::OUTPUT : WireEnd::INPUT, object.getLocalAddress(), 0, 0,
                  DAParameterIndex(), index, definition.getPortType());
}

// The device-abstraction end: the parameter named by port, or the one parameter with the port
// flag when port is empty.
void decodeDAEnd(const DeviceAbstraction& da, const OstString& port, unsigned portFlag,
                 const DAParameterIndex& index, WireEnd& end)
{
    const DAParameterBase* parameter = nullptr;
    if (!port.empty()) {
        parameter = &da.findParameter(da.findParameter(port));
    } else {
        std::vector<DAParameterBase*> matching;
        da.getMatchingParameters(portFlag, matching);
        if (matching.size() != 1) {
            throw SarnException("Ambiguous DA param");
        }
        parameter = matching.front();
    }
    end = WireEnd(WireEnd::DEVICE_ABSTRACTION, da.getParentObject().getLocalAddress(), da.getId(),
                  parameter->getId(), index, 0, parameter->getPortType());
}

DeviceAbstraction& elementDA(OstObject& object, const DALayoutElement& element)
{
    return object.findDeviceAbstraction(object.findDeviceAbstractionId(element.getName()));
}

const PathDADefinition& daDefinition(const DALayoutElement& element)
{
    return static_cast<const PathDADefinition&>(*element.getDefinition());
}

} // namespace

void DALayout::addElement(const OstString& name, const StructureMember& definition,
                          const DAParameterIndex& index)
{
    m_elements.emplace_back(name, definition, index);
}

void DALayout::addInternalWires(OstObject& object, WiringMap& map) const
{
    if (m_type == SINGLE_PATH) {
        expandSinglePath(object, map);
    } else if (m_type == AUTO) {
        expandAuto(object, map);
    }
}

void DALayout::decodeFromInput(OstObject& object, const DALayoutElement& element, WireEnd& end)
{
    decodePort(object, element, end, false);
}

void DALayout::decodeToOutput(OstObject& object, const DALayoutElement& element, WireEnd& end)
{
    decodePort(object, element, end, true);
}

void DALayout::decodeFromDA(OstObject& object, const DALayoutElement& element, WireEnd& end)
{
    decodeDAEnd(elementDA(object, element), daDefinition(element).getOutPortName(), DAParameterBase::OUT_PORT,
                element.getIndex(), end);
}

void DALayout::decodeToDA(OstObject& object, const DALayoutElement& element, WireEnd& end)
{
    decodeDAEnd(elementDA(object, element), daDefinition(element).getInPortName(), DAParameterBase::IN_PORT,
                element.getIndex(), end);
}

void DALayout::decodeLayoutDA(OstObject& object, const DALayoutElement& element, WireEnd& in, WireEnd& out)
{
    const DeviceAbstraction& da = elementDA(object, element);
    const PathDADefinition& definition = daDefinition(element);
    decodeDAEnd(da, definition.getInPortName(), DAParameterBase::IN_PORT, element.getIndex(), in);
    decodeDAEnd(da, definition.getOutPortName(), DAParameterBase::OUT_PORT, element.getIndex(), out);
}

void DALayout::expandSinglePath(OstObject& object, WiringMap& map) const
{
    if (m_elements.size() < 2) {
        return;
    }
    WireEnd source;
    bool open = false;
    const auto needOpen = [&open](bool wanted) {
        if (open != wanted) {
            throw SarnException("Error in Single Path");
        }
    };
    for (const DALayoutElement& element : m_elements) {
        WireEnd end;
        switch (element.getMemberType()) {
        case StructureMember::FROM_INPUT_DEFINITION:
            needOpen(false);
            decodeFromInput(object, element, source);
            open = true;
            break;
        case StructureMember::FROM_DA_DEFINITION:
            needOpen(false);
            decodeFromDA(object, element, source);
            open = true;
            break;
        case StructureMember::TO_OUTPUT_DEFINITION:
            needOpen(true);
            decodeToOutput(object, element, end);
            map[end] = source;
            open = false;
            break;
        case StructureMember::TO_DA_DEFINITION:
            needOpen(true);
            decodeToDA(object, element, end);
            map[end] = source;
            open = false;
            break;
        case StructureMember::LAYOUT_DA_DEFINITION: {
            needOpen(true);
            WireEnd out;
            decodeLayoutDA(object, element, end, out);
            map[end] = source;
            source = out;
            break;
        }
        default:
            break;
        }
    }
}

void DALayout::expandAuto(OstObject& object, WiringMap& map) const
{
    std::vector<WireEnd> sinks;
    std::vector<WireEnd> sources;
    for (const DALayoutElement& element : m_elements) {
        WireEnd end;
        switch (element.getMemberType()) {
        case StructureMember::FROM_INPUT_DEFINITION:
            decodeFromInput(object, element, end);
            sources.push_back(end);
            break;
        case StructureMember::TO_OUTPUT_DEFINITION:
            decodeToOutput(object, element, end);
            sinks.push_back(end);
            break;
        case StructureMember::FROM_DA_DEFINITION:
            decodeFromDA(object, element, end);
            sources.push_back(end);
            break;
        case StructureMember::TO_DA_DEFINITION:
            decodeToDA(object, element, end);
            sinks.push_back(end);
            break;
        case StructureMember::LAYOUT_DA_DEFINITION: {
            WireEnd out;
            decodeLayoutDA(object, element, end, out);
            sinks.push_back(end);
            sources.push_back(out);
            break;
        }
        default:
            break;
        }
    }
    if (sinks.size() != sources.size()) {
        throw SarnException("Error in auto layout");
    }
    for (std::size_t i = 0; i < sinks.size(); ++i) {
        map[sinks[i]] = sources[i];
    }
}

} // namespace Sarn
