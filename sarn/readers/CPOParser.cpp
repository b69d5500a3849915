/*
 * Turns XML class definitions into structure trees registered with the factories, and XML device
 * elements into configuration instances. For classes, vParsePODefinition creates the structure and
 * vParseData dispatches its children by tag to readers that build a node and add it to the parent;
 * containers and ports call vParseData again for their own children. For devices, vParseDevice
 * reads the VD instances and vParseChildPO descends through nested objects, both filling the
 * shared id lists that reveal duplicates. Nodes and instances are completed before they join their
 * parent, so a failing one does not appear there half read.
 */
#include "sarn/readers/CPOParser.h"

#include "sarn/core/DAReferenceDefinition.h"
#include "sarn/core/DeviceAbstractionDefinition.h"
#include "sarn/core/EnumDefinition.h"
#include "sarn/core/ExpandInfoMember.h"
#include "sarn/core/FromDADefinition.h"
#include "sarn/core/FromInputDefinition.h"
#include "sarn/core/IfDefinition.h"
#include "sarn/core/InputDefinition.h"
#include "sarn/core/LayoutDADefinition.h"
#include "sarn/core/LayoutDefinition.h"
#include "sarn/core/MemberGroup.h"
#include "sarn/core/OstObjectDefinition.h"
#include "sarn/core/OstObjectFactory.h"
#include "sarn/core/OstObjectSettings.h"
#include "sarn/core/OstObjectStructure.h"
#include "sarn/core/OstValue.h"
#include "sarn/core/OutputDefinition.h"
#include "sarn/core/ToDADefinition.h"
#include "sarn/core/ToOutputDefinition.h"
#include "sarn/readers/CAttributeContainer.h"
#include "sarn/readers/XmlIds.h"
#include "sarn/runtime/ConfigObjectInstance.h"
#include "sarn/runtime/Configuration.h"
#include "sarn/runtime/ScriptedProcessingObjectFactory.h"
#include "sarn/runtime/VDFactory.h"
#include "sarn/streams/DAParameterIndex.h"
#include "sarn/streams/SarnException.h"
#include "sarn/typed/AttributeDefinition.h"
#include "sarn/typed/DAParameterValueDefinition.h"

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <memory>

namespace Sarn {

// The last argument tells whether the bare kind, with no type in front, belongs to the family.
// Attributes need a typed tag, since their limits and default must be converted to a definite
// type.
const XmlTagFamily CPOParser::attributeTags{"Attribute", XmlTagFamily::allTypes, false};
const XmlTagFamily CPOParser::parameterValueTags{"ParameterValue", XmlTagFamily::allButBigBlock, true};
// For matching only: the untyped "StateVariable" names its type itself.
const XmlTagFamily CPOParser::stateVariableTags{"StateVariable", XmlTagFamily::allTypes, true};
// The mask clears the Block bit from a set that already lacks BigBlock, so neither block type can
// be a body property.
const XmlTagFamily CPOParser::bodyPropertyTags{
    "Property", XmlTagFamily::allButBigBlock & ~XmlTagFamily::bit(OstDataType::Block), true};

namespace {

// Runs read; any failure leaves as a SarnException of its text, a line feed and the element's
// "@ LINE : " text.
template <typename Read>
void wrapWithLine(const XmlElement& element, Read&& read)
{
    try {
        read();
    } catch (const std::exception& e) {
        // Nested calls each add their own line, the innermost first, so the message traces the way
        // from the failing element outwards. Callers see a SarnException whatever the type of the
        // first failure.
        SarnException wrapped(e.what());
        wrapped.addText(createDebugInfo(element));
        throw wrapped;
    }
}

// The permission bits of a letter set: R 0x1, W 0x2, g 0x10000, s 0x20000, wherever they stand.
unsigned permissionBits(const std::string& letters)
{
    unsigned bits = 0;
    for (const char c : letters) {
        // Bits are ORed in, so order and repeats do not matter, and the match is case-sensitive:
        // "RWg" gives 0x10003, while "r" gives 0.
        switch (c) {
        case 'R':
            bits |= 0x1;
            break;
        case 'W':
            bits |= 0x2;
            break;
        case 'g':
            bits |= 0x10000;
            break;
        case 's':
            bits |= 0x20000;
            break;
        default:
            break;
        }
    }
    return bits;
}

// The plain properties of the element's property children (a scripted one is dropped).
PropertyMap plainProperties(const XmlElement& element)
{
    // The property reader needs a member to add to, so an IfDefinition serves as a throwaway one.
    // It never joins a tree; its properties are copied out and it ends with the function.
    IfDefinition collector;
    CParser::vParsePropertyInstances(element, collector);
    PropertyMap properties;
    collector.getProperties(properties);
    return properties;
}

// A group element's group type, default name and default count script.
struct GroupKind
{
    const char* tag;
    GroupType type;
    const char* name;
    const char* countScript;
};

// The null entries of "Loop" are never turned into strings, because readGroup takes the defaults
// for the other types only. A new row with null texts would need the same exemption.
constexpr GroupKind groupKinds[] = {
    {"PerChannel", MemberGroup::CHANNEL, "Channel", "NumChans"},
    {"PerBand", MemberGroup::BAND, "Band", "NumBands"},
    {"PerSlot", MemberGroup::SLOT, "Slot", "NumSlots"},
    {"Loop", MemberGroup::LOOP, nullptr, nullptr},
};

// Reads the attributes of a repeating group and fills gaps from its GroupKind row. The children
// and the condition are left to vParseStructureMember.
std::unique_ptr<MemberGroup> readGroup(const XmlElement& element, const GroupKind& kind)
{
    OstString name = element.attributeText("Name", false);
    OstString countScript = element.attributeText("NumberScript", false);
    // The attributes below are optional. Without them sv and da keep the defaults of StartDelta
    // itself, while x and y begin with start 0 and step 0.
    StartDelta sv, da, x{0, 0}, y{0, 0};
    unsigned groupId = 0;
    element.attribute("SVIDStart", sv.start, false);
    element.attribute("SVIDStep", sv.step, false);
    element.attribute("DAIDStart", da.start, false);
    element.attribute("DAIDStep", da.step, false);
    element.attribute("ParamIndexStartX", x.start, false);
    element.attribute("ParamIndexStepX", x.step, false);
    element.attribute("ParamIndexStartY", y.start, false);
    element.attribute("ParamIndexStepY", y.step, false);
    element.attribute("ID", groupId, false);
    // A loop has a fixed name, whatever its "Name" attribute says, and its count script stays
    // empty unless "NumberScript" gives one.
    if (kind.type == MemberGroup::LOOP) {
        name = "Loop";
    } else {
        // An empty attribute counts as a missing one here: a "PerBand" element with neither text
        // becomes "Band", counted by "NumBands".
        if (name.empty()) {
            name = kind.name;
        }
        if (countScript.empty()) {
            countScript = kind.countScript;
        }
    }
    auto group = std::make_unique<MemberGroup>(kind.type, groupId, name, countScript, sv, da, x, y);
    // From here on presence is tested instead of emptiness, so an explicitly empty "Space" is
    // passed on, while a missing one leaves the group's own setting alone.
    if (element.hasAttribute("Space")) {
        group->setSpaceString(element.attributeText("Space"));
    }
    if (element.hasAttribute("StartNumber")) {
        group->setStartNumber(element.attribute<unsigned>("StartNumber"));
    }
    if (element.hasAttribute("Delimiter")) {
        group->setDelimiterString(element.attributeText("Delimiter"));
    }
    if (element.hasAttribute("Enums")) {
        group->setEnums(element.attributeText("Enums"));
    }
    return group;
}

} // namespace

// ---- typed attribute and parameter-value elements ----

template <typename T>
void CPOParser::vParseAttribute(const XmlElement& element, StructureMember& member)
{
    // Everything runs inside the wrapper, so a failed conversion, a refused range and a faulty
    // enum text are all reported with the line of the attribute element.
    wrapWithLine(element, [&] {
        CAttributeContainer<T> container;
        readId(element, "ID", container.id);
        container.elementName = element.name();
        container.name = element.attributeText("Name");
        // The limits and the default are taken as text first and converted by the fromString
        // overload for T, so all three must be present before the first conversion is tried.
        const OstString minText = element.attributeText("Min");
        const OstString maxText = element.attributeText("Max");
        const OstString defaultText = element.attributeText("Default");
        fromString(container.minimum, minText);
        fromString(container.maximum, maxText);
        fromString(container.defaultValue, defaultText);
        // The check has to come before the definition is built: for a numerical T, a minimum of 5
        // with a maximum of 3 throws here and nothing is added.
        container.vVerifyDefinition();
        const OstString condition = element.attributeText("Condition", false);

        auto definition = std::make_unique<AttributeDefinition<T>>(
            container.id, container.name, container.minimum, container.maximum, container.defaultValue);
        // The properties are added below the new definition, not beside it in the parent.
        vParsePropertyInstances(element, *definition);
        definition->setCondition(condition);
        definition->setDebugInfo(createDebugInfo(element));
        // Enum texts become members of the attribute in document order, each carrying the line of
        // its own element instead of the attribute's.
        for (const XmlElement& enumElement : element.children("Enum")) {
            auto text = std::make_unique<EnumDefinition>(enumElement.text(), false);
            text->setDebugInfo(createDebugInfo(enumElement));
            definition->addMember(std::move(text));
        }
        // Ownership passes to the parent in this last step, so an exception further up leaves the
        // parent unchanged.
        member.addMember(std::move(definition));
    });
}

namespace {

// One parameter-value element of T as a definition, not yet in any tree.
template <typename T>
std::unique_ptr<StructureMember> readParameterValue(const XmlElement& element, const std::string& daName)
{
    // A name is handed in when the element stands inside a "DeviceAbstraction", which it then
    // belongs to. In a class body the name is empty, and the element must say which abstraction it
    // means.
    const OstString da = daName.empty() ? element.attributeText("DeviceAbstraction") : OstString(daName);
    const OstString parameter = element.attributeText("Parameter");
    DAParameterIndex index;
    // Both indices are optional; a missing one keeps the default of DAParameterIndex.
    element.attribute("IndexX", index.x, false);
    element.attribute("IndexY", index.y, false);
    const OstString condition = element.attributeText("Condition", false);

    std::unique_ptr<DAParameterValueDefinition<T>> definition;
    // A "Script" attribute wins over the element's text, which is then not read at all. The Script
    // wrapper keeps the two constructors apart even when T is itself a string.
    if (element.hasAttribute("Script")) {
        definition = std::make_unique<DAParameterValueDefinition<T>>(
            da, parameter, index, DAParameterValueDefinitionBase::Script{element.attributeText("Script")});
    } else {
        T value{};
        element.text(value);
        definition = std::make_unique<DAParameterValueDefinition<T>>(da, parameter, index, value);
    }
    definition->setCondition(condition);
    return definition;
}

} // namespace

// The form used in class bodies. It adds no line text itself, so a failure carries the line of an
// enclosing wrapped element, such as a port or the class root.
template <typename T>
void CPOParser::vParseParameterValue(const XmlElement& element, StructureMember& member,
                                     const std::string& daName)
{
    member.addMember(readParameterValue<T>(element, daName));
}

// The template bodies stand in this source file, so other files can link only to the types
// instantiated here. A new value type needs its own line in the list.
#define SARN_INSTANTIATE_TYPED_READERS(T)                                                                    \
    template void CPOParser::vParseAttribute<T>(const XmlElement&, StructureMember&);                        \
    template void CPOParser::vParseParameterValue<T>(const XmlElement&, StructureMember&, const std::string&);
SARN_INSTANTIATE_TYPED_READERS(signed char)
SARN_INSTANTIATE_TYPED_READERS(unsigned char)
SARN_INSTANTIATE_TYPED_READERS(short)
SARN_INSTANTIATE_TYPED_READERS(unsigned short)
SARN_INSTANTIATE_TYPED_READERS(int)
SARN_INSTANTIATE_TYPED_READERS(unsigned int)
SARN_INSTANTIATE_TYPED_READERS(long long)
SARN_INSTANTIATE_TYPED_READERS(unsigned long long)
SARN_INSTANTIATE_TYPED_READERS(float)
SARN_INSTANTIATE_TYPED_READERS(double)
SARN_INSTANTIATE_TYPED_READERS(OstString)
SARN_INSTANTIATE_TYPED_READERS(OstBlock)
SARN_INSTANTIATE_TYPED_READERS(OstBigBlock)
#undef SARN_INSTANTIATE_TYPED_READERS

// ---- class body ----

void CPOParser::vParseData(const XmlElement& element, StructureMember& member) const
{
    using Handler = std::function<void(const CPOParser&, const XmlElement&, StructureMember&)>;
    // The table is built on the first call and then shared by all parsers, which is why a handler
    // receives the parser as an argument instead of capturing this.
    static const std::map<std::string, Handler> handlers = [] {
        std::map<std::string, Handler> table;
        // The two port tags share one reader and differ in a flag, so a lambda is needed to supply
        // it.
        table["Input"] = [](const CPOParser& p, const XmlElement& e, StructureMember& m) {
            p.vParseIOPort(e, m, true);
        };
        table["Output"] = [](const CPOParser& p, const XmlElement& e, StructureMember& m) {
            p.vParseIOPort(e, m, false);
        };
        for (const char* tag : {"PerChannel", "PerBand", "PerSlot", "Loop", "Layout", "If"}) {
            // A pointer to a member function fits Handler because std::function calls it on its
            // first argument, the parser.
            table[tag] = &CPOParser::vParseStructureMember;
        }
        table["ProcessingObject"] = &CPOParser::vParsePOInstance;
        table["DeviceAbstraction"] = &CPOParser::vParseDeviceAbstraction;
        table["Binding"] = [](const CPOParser&, const XmlElement& e, StructureMember& m) {
            vParseSVBinding(e, m, OstString());
        };
        for (const char* tag : {"FromInput", "ToOutput", "FromDA", "LayoutDA", "ToDA"}) {
            table[tag] = &CPOParser::vParseLayoutElement;
        }
        table["SetVariable"] = &CPOParser::vParseExpandInfo;
        return table;
    }();

    // Elements of no listed tag (and non-element nodes) are skipped without a message.
    OstDataType type;
    // Fixed tags are tried first and the typed families after them, one by one. The members enter
    // the parent in document order.
    for (const XmlElement& child : element.children()) {
        const std::string tag = child.name();
        if (const auto handler = handlers.find(tag); handler != handlers.end()) {
            handler->second(*this, child, member);
        } else if (stateVariableTags.typeOf(tag, type)) {
            vParseStateVariableElement(child, member);
        } else if (bodyPropertyTags.typeOf(tag, type)) {
            vParsePropertyInstanceElement(child, member);
        } else if (parameterValueTags.typeOf(tag, type)) {
            dispatchTypedTag(parameterValueTags, tag, [&](auto t) {
                vParseParameterValue<typename decltype(t)::type>(child, member, std::string());
            });
        } else {
            // This comes last because dispatchTypedTag does nothing for a tag outside its family,
            // so unlisted elements end here. "OnSvChangeScript" is one of them; vParsePODefinition
            // reads it separately.
            dispatchTypedTag(attributeTags, tag,
                             [&](auto t) { vParseAttribute<typename decltype(t)::type>(child, member); });
        }
    }
}

// Builds one container (a layout, a condition or a repeating group) and fills it through
// vParseData, which calls back here for nested containers. This mutual recursion is what allows
// them to stand inside one another to any depth.
void CPOParser::vParseStructureMember(const XmlElement& element, StructureMember& member) const
{
    const std::string tag = element.name();
    std::unique_ptr<StructureMember> node;
    if (tag == "Layout") {
        // The type is required and compared as a whole, including case and the space in "Single
        // Path"; there is no default layout.
        const OstString type = element.attributeText("Type");
        if (type == "Single Path") {
            node = std::make_unique<LayoutDefinition>(DALayout::SINGLE_PATH);
        } else if (type == "Auto") {
            node = std::make_unique<LayoutDefinition>(DALayout::AUTO);
        } else {
            throw SarnException("Unknown layout type: " + type);
        }
    } else if (tag == "If") {
        node = std::make_unique<IfDefinition>();
    } else {
        const auto kind = std::find_if(std::begin(groupKinds), std::end(groupKinds),
                                       [&tag](const GroupKind& k) { return tag == k.tag; });
        if (kind == std::end(groupKinds)) {
            // vParseData sends no other tags here, so this concerns direct calls: an unknown tag
            // is ignored without a message.
            return;
        }
        node = readGroup(element, *kind);
    }
    // Line and condition are set here once for the three sorts of container, so a new sort gets
    // both without further code.
    node->setDebugInfo(createDebugInfo(element));
    node->setCondition(element.attributeText("Condition", false));
    // The children are read before the node joins the tree, so a failure leaves no half-read node.
    vParseData(element, *node);
    member.addMember(std::move(node));
}

void CPOParser::vParseExpandInfo(const XmlElement& element, StructureMember& member) const
{
    wrapWithLine(element, [&] {
        static const std::map<std::string, ExpandInfoMember::ExpandInfoMemberType> kinds = {
            {"SVID", ExpandInfoMember::SV_ID},
            {"DAID", ExpandInfoMember::DA_ID},
            {"ParamIndexX", ExpandInfoMember::PARAM_INDEX_X},
            {"ParamIndexY", ExpandInfoMember::PARAM_INDEX_Y},
        };
        // A text that is not in the table counts as "SVID" and raises no error. The attribute
        // itself must be present, while the script in the element's text may be missing.
        const auto kind = kinds.find(element.attributeText("Variable"));
        member.addMember(std::make_unique<ExpandInfoMember>(
            kind == kinds.end() ? ExpandInfoMember::SV_ID : kind->second, element.text(false)));
    });
}

void CPOParser::vParseIOPort(const XmlElement& element, StructureMember& member, bool input) const
{
    wrapWithLine(element, [&] {
        const OstString name = element.attributeText("Name");
        unsigned types = 0;
        // The type is resolved before a port is created, so an unknown one fails at once with the
        // port's line.
        vParsePortType(element.attributeText("Type"), types);
        const OstString condition = element.attributeText("Condition", false);
        std::unique_ptr<StructureMember> port;
        if (input) {
            port = std::make_unique<InputDefinition>(name, types);
        } else {
            port = std::make_unique<OutputDefinition>(name, types);
        }
        port->setDebugInfo(createDebugInfo(element));
        vParsePropertyInstances(element, *port);
        port->setCondition(condition);
        // A port may have a body of its own, read by the same dispatcher as a class body. It is
        // complete before the port joins the parent.
        vParseData(element, *port);
        member.addMember(std::move(port));
    });
}

void CPOParser::vParsePortType(const std::string& text, unsigned& bits)
{
    // The text is looked up whole, so two types in one text are refused. The kinds have one bit
    // each and can be combined in a mask; "Any" sets 32 bits, and the empty text is valid and
    // gives 0.
    static const std::map<std::string, unsigned> types = {
        {"", 0}, {"Audio", 1}, {"Logic", 2}, {"Signal Name", 4}, {"Response", 8}, {"Any", 0xFFFFFFFF},
    };
    // Cleared before the lookup, so the caller's variable holds 0, not an old value, when the text
    // is refused.
    bits = 0;
    const auto type = types.find(text);
    if (type == types.end()) {
        throw SarnException("Unknown port type: " + text);
    }
    bits = type->second;
}

void CPOParser::vParsePOInstance(const XmlElement& element, StructureMember& member) const
{
    wrapWithLine(element, [&] {
        // A numeric id takes precedence over the name. The name is needed only when there is no
        // id, and is then resolved by the object factory.
        const unsigned short classId = element.hasAttribute("ClassID")
                                           ? readId<unsigned short>(element, "ClassID")
                                           : OstObjectFactory::getClassID(element.attributeText("ClassName"));
        const OstString name = element.attributeText("Name");
        // The result is not kept: reading the id merely insists that the element has one that
        // fits, and the definition is made from class and name.
        readId<unsigned>(element, "ID");
        auto definition = std::make_unique<OstObjectDefinition>(classId, name);
        definition->setDebugInfo(createDebugInfo(element));
        member.addMember(std::move(definition));
    });
}

// Produces either a plain abstraction or a reference to another one, followed by its parameter
// values as siblings in the same parent.
void CPOParser::vParseDeviceAbstraction(const XmlElement& element, StructureMember& member) const
{
    wrapWithLine(element, [&] {
        const OstString name = element.attributeText("Name");
        const unsigned id = readId<unsigned>(element, "ID");
        unsigned type = 0;
        OstString typeName;
        // Either a number or a name identifies the type. With a name the number stays 0, and the
        // tests on type further down pick the matching constructor by that.
        if (element.hasAttribute("Type")) {
            type = readId<unsigned>(element, "Type");
        } else {
            typeName = element.attributeText("TypeName");
        }
        const OstString condition = element.attributeText("Condition", false);
        const OstString reference = element.attributeText("Reference", false);
        const OstString referenceScript = element.attributeText("ReferenceScript", false);

        std::unique_ptr<DeviceAbstractionDefinition> definition;
        if (!reference.empty() || !referenceScript.empty()) {
            // "Reference" wins when both attributes are filled; the script is used only if the
            // plain reference is empty.
            const bool isScript = reference.empty();
            const OstString& target = isScript ? referenceScript : reference;
            definition = type != 0
                             ? std::make_unique<DAReferenceDefinition>(id, type, name, target, isScript)
                             : std::make_unique<DAReferenceDefinition>(id, typeName, name, target, isScript);
        } else {
            definition = type != 0 ? std::make_unique<DeviceAbstractionDefinition>(id, type, name)
                                   : std::make_unique<DeviceAbstractionDefinition>(id, typeName, name);
        }
        vParsePropertyInstances(element, *definition);
        definition->setCondition(condition);
        definition->setDebugInfo(createDebugInfo(element));

        // The parameter values stand beside the definition and name it; they are collected first so
        // that a failing one leaves neither the definition nor its values behind.
        std::vector<std::unique_ptr<StructureMember>> values;
        for (const XmlElement& child : element.children()) {
            // Children outside the parameter-value family are passed over. Handing over the name
            // ties each value to this abstraction, so the child needs no "DeviceAbstraction"
            // attribute.
            dispatchTypedTag(parameterValueTags, child.name(), [&](auto tag) {
                values.push_back(readParameterValue<typename decltype(tag)::type>(child, name));
            });
        }
        // The definition goes in ahead of its values, so a walk through the parent in order meets
        // the abstraction before the values that name it.
        member.addMember(std::move(definition));
        for (auto& value : values) {
            member.addMember(std::move(value));
        }
    });
}

void CPOParser::vParseLayoutElement(const XmlElement& element, StructureMember& member) const
{
    // The attributes are gathered up front although no tag uses all of them: "FromDA" takes the
    // out port, "ToDA" the in port and "LayoutDA" both, each with its offset. The scripts go to
    // these three as well.
    const OstString name = element.attributeText("Name");
    const OstString inPort = element.attributeText("InPort", false);
    const OstString outPort = element.attributeText("OutPort", false);
    unsigned inOffset = 0;
    unsigned outOffset = 0;
    element.attribute("InPortOffset", inOffset, false);
    element.attribute("OutPortOffset", outOffset, false);
    const OstString xScript = element.attributeText("XScript", false);
    const OstString yScript = element.attributeText("YScript", false);

    const std::string tag = element.name();
    std::unique_ptr<StructureMember> node;
    if (tag == "FromInput" || tag == "ToOutput") {
        // Only the two tags that connect to the object's own ports have a port type, so "Type" is
        // required for them and not looked at for the others.
        unsigned types = 0;
        vParsePortType(element.attributeText("Type"), types);
        if (tag == "FromInput") {
            node = std::make_unique<FromInputDefinition>(name, types);
        } else {
            node = std::make_unique<ToOutputDefinition>(name, types);
        }
    } else if (tag == "FromDA") {
        node = std::make_unique<FromDADefinition>(name, outPort, outOffset, xScript, yScript);
    } else if (tag == "ToDA") {
        node = std::make_unique<ToDADefinition>(name, inPort, inOffset, xScript, yScript);
    } else if (tag == "LayoutDA") {
        node = std::make_unique<LayoutDADefinition>(name, inPort, outPort, inOffset, outOffset, xScript,
                                                    yScript);
    } else {
        // The five tags that vParseData sends here are handled above; this guards direct calls
        // with another element.
        throw SarnException("Unrecognised layout section: \"" + tag + "\"");
    }
    node->setDebugInfo(createDebugInfo(element));
    node->setCondition(element.attributeText("Condition", false));
    member.addMember(std::move(node));
}

// ---- class documents ----

void CPOParser::vParseDefinitionData(CPOClassInfo& record, const std::string& text) const
{
    // Parse errors and definition errors alike leave as a SarnException, so callers need to catch
    // one type. The text is passed on as it is, since there is no file name to add.
    try {
        XmlDocument document;
        document.parse(text);
        vParseDefinitionFile(record, document);
    } catch (const std::exception& e) {
        throw SarnException(e.what());
    }
}

void CPOParser::vParseDefinitionFile(CPOClassInfo& record, const std::string& fileName) const
{
    try {
        XmlDocument document;
        document.load(fileName);
        vParseDefinitionFile(record, document);
    } catch (const std::exception& e) {
        SarnException wrapped(e.what());
        // The file name is added after the line texts collected on the way up, so the message
        // holds both the place and the file. A failure to load the file gets the name too.
        wrapped.addText("IN FILE : " + fileName);
        throw wrapped;
    }
}

void CPOParser::vParseDefinitionFile(CPOClassInfo& record, const XmlDocument& document) const
{
    // A "ProcessingObject" root is looked for first. A document with neither root fails at the
    // required lookup, outside the wrapper, because there is no element yet to take a line from.
    std::optional<XmlElement> root = document.firstChild("ProcessingObject");
    const bool isVirtualDevice = !root;
    if (isVirtualDevice) {
        root = document.firstChildRequired("VirtualDevice");
    }
    wrapWithLine(*root, [&] {
        const unsigned version = root->attribute<unsigned>("Version");
        if (version != 1) {
            throw SarnException("PO xml version mismatch, provided: " + std::to_string(version) +
                                " expected: 1\n");
        }
        // The id must fit its 16 bits before it is recorded: 70000 is refused, not taken as 4464.
        const unsigned short classId = readId<unsigned short>(*root, "ClassID");
        const OstString className = root->attributeText("ClassName");
        // Each kind has its own map, so an object class and a VD class may share an id, while two
        // classes of the same kind may not.
        auto& classes = isVirtualDevice ? record.virtualDeviceClasses : record.processingObjectClasses;
        if (const auto used = classes.find(classId); used != classes.end()) {
            throw SarnException(std::string(isVirtualDevice ? "VD" : "PO") +
                                " xml class ID already used: " + className + " also used by " + used->second);
        }
        classes.emplace(classId, className);
        vParsePODefinition(record, *root, document);
    });
}

// Reads one class, whether it is the root of its own document or stands inside a design. The
// structure is built completely before anything is registered or recorded, so a class with a
// faulty body reaches neither the factories nor the last-class fields of the record.
void CPOParser::vParsePODefinition(CPOClassInfo& record, const XmlElement& root,
                                   const XmlDocument& document) const
{
    wrapWithLine(root, [&] {
        const std::string kind = root.name();
        // Callers with a document have checked the tag already; the test is for elements handed in
        // directly.
        if (kind != "VirtualDevice" && kind != "ProcessingObject") {
            throw SarnException("Unknown object type: " + kind);
        }
        const bool isVirtualDevice = kind == "VirtualDevice";
        const unsigned short classId = readId<unsigned short>(root, "ClassID");
        const OstString className = root.attributeText("ClassName");
        // A class without the element has no on-change handler (not the one of the class read before).
        OstString onSvChangeScript;
        if (const auto script = root.firstChild("OnSvChangeScript")) {
            onSvChangeScript = script->text();
        }

        std::unique_ptr<OstObjectStructure> structure = OstObjectFactory::createStructure(classId);
        structure->setDebugInfo("IN FILE : " + document.value());
        vParseData(root, *structure);

        // The kind decides which factory knows the class, and so which name lookup finds it later:
        // VDFactory for VD instances in vParseDevice, OstObjectFactory for the objects below them.
        if (isVirtualDevice) {
            VDFactory::addStructure(classId, className, *structure);
        } else {
            OstObjectFactory::addStructure(classId, className, *structure);
        }
        record.classId = classId;
        record.className = className;
        record.isVirtualDevice = isVirtualDevice;
        record.onSvChangeScript = onSvChangeScript;
        // Object and VD classes are both entered here, even when the scripts are empty.
        ScriptedProcessingObjectFactory::instance().addObjectScripts(classId, record.initScript,
                                                                     onSvChangeScript);
        structure->getProperties(record.classProperties);
    });
}

// ---- design elements ----

OstObjectSettings CPOParser::readInstanceSettings(const XmlElement& element) const
{
    // Shared by VD instances and objects, so both accept the same value and property children.
    // Permissions, nested objects and wires are left to the callers, which need the finished
    // instance for them.
    OstObjectSettings settings;
    vParseObjectSettings(element, settings);
    vParseDAProperties(element, settings);
    settings.addProperties(plainProperties(element));
    return settings;
}

void CPOParser::vParseDevice(const XmlElement& element, Configuration& configuration) const
{
    // Ids must be unique within one device, not across devices, so both lists start empty here.
    // They are members that const methods change, which means a parser can read only one device at
    // a time.
    m_vdIds.clear();
    m_objectAddresses.clear();
    // Read into a list of their own, joining the configuration only when every one has been read.
    std::list<ConfigVDInstance> instances;
    for (const XmlElement& vdElement : element.children("VirtualDeviceInstance")) {
        try {
            // The id must fit eight bits, so 256 is refused and cannot pass as 0.
            const unsigned char vdId = readId<unsigned char>(vdElement, "ID");
            if (std::find(m_vdIds.begin(), m_vdIds.end(), vdId) != m_vdIds.end()) {
                throw SarnException("VD: " + std::to_string(vdId) + " already in use\n");
            }
            m_vdIds.push_back(vdId);
            const unsigned short classId = vdElement.hasAttribute("ClassID")
                                               ? readId<unsigned short>(vdElement, "ClassID")
                                               : VDFactory::getClassID(vdElement.attributeText("ClassName"));
            const OstString name = vdElement.attributeText("Name");
            ConfigVDInstance instance(vdId, classId, name, readInstanceSettings(vdElement));
            vParsePermissions(vdElement, instance);
            for (const XmlElement& child : vdElement.children("ProcessingObjectInstance")) {
                // The VD instance is the parent of its top-level objects; deeper ones are added by
                // the recursion in vParseChildPO.
                vParseChildPO(child, vdId, instance);
            }
            for (const XmlElement& wire : vdElement.children("Wire")) {
                // Presence is noted separately because a missing end and an empty one both read as
                // an empty text. The two port names are required even when an end is missing.
                const bool hasSource = wire.hasAttribute("Src");
                const bool hasDestination = wire.hasAttribute("Dest");
                const OstString source = wire.attributeText("Src", false);
                const OstString destination = wire.attributeText("Dest", false);
                const OstString sourcePort = wire.attributeText("SrcPort");
                const OstString destinationPort = wire.attributeText("DestPort");
                instance.wires.emplace_back(source, sourcePort, hasSource, destination, destinationPort,
                                            !hasDestination);
            }
            instances.push_back(std::move(instance));
        } catch (const XmlException& e) {
            SarnException wrapped(e.what());
            wrapped.addText(createDebugInfo(vdElement));
            throw wrapped;
        }
    }
    // The nodes are relinked, not copied, and stand behind instances the configuration already
    // had.
    configuration.vdInstances.splice(configuration.vdInstances.end(), instances);
}

// Reads an object with its settings and permissions, then its nested objects by recursion under
// the same VD id.
void CPOParser::vParseChildPO(const XmlElement& element, unsigned char vdId,
                              ConfigObjectInstance& parent) const
{
    wrapWithLine(element, [&] {
        const unsigned short classId = element.hasAttribute("ClassID")
                                           ? readId<unsigned short>(element, "ClassID")
                                           : OstObjectFactory::getClassID(element.attributeText("ClassName"));
        const unsigned objectId = readId<unsigned>(element, "ID");
        // The pair is what must be unique: object 5 may occur in VD 1 and in VD 2, but not twice
        // in VD 1, however deeply one of the two is nested.
        const LocalObjectAddress address(vdId, objectId);
        if (std::find(m_objectAddresses.begin(), m_objectAddresses.end(), address) !=
            m_objectAddresses.end()) {
            throw SarnException("PO VD: " + std::to_string(vdId) + " ID: " + std::to_string(objectId) +
                                " already in use\n");
        }
        // Entered before the children are read, so a child that repeats the id of its own parent
        // is refused too.
        m_objectAddresses.push_back(address);
        const OstString name = element.attributeText("Name");
        ConfigObjectInstance instance(objectId, classId, name, readInstanceSettings(element));
        instance.debugInfo = createDebugInfo(element);
        vParsePermissions(element, instance);
        for (const XmlElement& child : element.children("ProcessingObjectInstance")) {
            vParseChildPO(child, vdId, instance);
        }
        // The object is appended once its whole subtree is in it, so a failure in a descendant
        // leaves the parent's list as it was.
        parent.children.push_back(std::move(instance));
    });
}

void CPOParser::vParseObjectSettings(const XmlElement& element, OstObjectSettings& settings) const
{
    vParseStateVariableValues(element, settings);
    vParseAttributeValues(element, settings);
}

void CPOParser::vParseDAProperties(const XmlElement& element, OstObjectSettings& settings) const
{
    for (const XmlElement& da : element.children("DeviceAbstraction")) {
        const OstString name = da.attributeText("Name");
        // The properties are filed under the name alone; id and type are accepted in the element
        // but their values are dropped.
        unsigned ignored = 0;
        da.attribute("ID", ignored, false);
        da.attribute("Type", ignored, false);
        settings.addDAProperties(name, plainProperties(da));
    }
    for (const XmlElement& param : element.children("Param")) {
        const OstString name = param.attributeText("Name");
        // "Param" is a short form for an abstraction with a single property: its text is stored
        // under "path", without a property element.
        settings.addDAProperties(name, PropertyMap{{"path", OstValue(param.text())}});
    }
}

// Handles VD instances and objects alike. It writes straight into the settings of an instance that
// has not yet joined its parent, so a failure midway discards the permissions with it.
void CPOParser::vParsePermissions(const XmlElement& element, ConfigObjectInstance& instance) const
{
    for (const XmlElement& user : element.children("User")) {
        const OstString userName = user.attributeText("Name");
        // The user's own text sets the rights on the object as a whole. An element without text
        // gives 0, which is still recorded for that user.
        instance.settings.addUserPermissions(userName, permissionBits(user.text(false)));
        for (const XmlElement& sv : user.children("SV")) {
            // The bits of a state variable are taken from its own text and not merged with the
            // user's: "RW" on the user and "R" on the variable are stored as 3 and 1.
            const unsigned bits = permissionBits(sv.text(false));
            // In contrast to the class and instance lookups, the name takes precedence over the id
            // here.
            if (sv.hasAttribute("Name")) {
                instance.settings.addSVUserPermissions(userName, sv.attributeText("Name"), bits);
            } else {
                instance.settings.addSVUserPermissions(userName, readId<unsigned short>(sv, "ID"), bits);
            }
        }
    }
}

} // namespace Sarn
