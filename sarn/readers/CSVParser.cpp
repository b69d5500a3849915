#include "sarn/readers/CSVParser.h"

#include "sarn/core/AttributeValueDefinition.h"
#include "sarn/core/BindingDefinition.h"
#include "sarn/core/EnumDefinition.h"
#include "sarn/core/OstObjectSettings.h"
#include "sarn/core/OstObjectStructure.h"
#include "sarn/laws/ControlLawFactory.h"
#include "sarn/readers/CSVContainer.h"
#include "sarn/readers/XmlIds.h"
#include "sarn/readers/XmlTypedTag.h"
#include "sarn/streams/DAParameterIndex.h"
#include "sarn/streams/SarnException.h"
#include "sarn/typed/SVDefinition.h"

#include <functional>
#include <string>

namespace Sarn {

namespace {

// Runs the read; any std::exception comes out as a SarnException with the element's place added.
template <typename Read>
auto withPlace(const XmlElement& element, Read read) -> decltype(read())
{
    try {
        return read();
    } catch (const std::exception& error) {
        SarnException wrapped(error.what());
        wrapped.addText(createDebugInfo(element));
        throw wrapped;
    }
}

// A raw value attribute of T (Percent is never read raw: its law reads no value attributes).
template <typename T>
T rawAttribute(const XmlElement& element, const char* name)
{
    if constexpr (std::is_same_v<T, OstPercent>) {
        return OstPercent{element.attribute<double>(name)};
    } else {
        return element.attribute<T>(name);
    }
}

// Minimum, maximum or default: in units, as display text, raw, or (bounds only) the law's own.
template <typename T>
T readValue(const XmlElement& element, const ControlLawBase& law, const std::string& stem,
            const std::function<OstValue()>& fallback)
{
    if (element.hasAttribute(stem + "Units")) {
        return law.fromUnitsAsOstValue(element.attribute<double>(stem + "Units")).template get<T>();
    }
    if (element.hasAttribute(stem + "String")) {
        return law.fromStringAsOstValue(element.attributeText(stem + "String")).template get<T>();
    }
    if (element.hasAttribute(stem) || !fallback) {
        return rawAttribute<T>(element, stem.c_str());
    }
    return fallback().template get<T>();
}

template <typename T>
SVDefinition<T>* parseTypedStateVariable(const XmlElement& element, StructureMember& parent,
                                         unsigned short classId)
{
    return withPlace(element, [&] {
        CSVContainer<T> record;
        record.id = readId<unsigned short>(element, "ID");
        record.name = element.attributeText("Name");
        record.alias = element.attributeText("Alias", false);
        record.classId = classId;
        CSVParser::vParseSVFlags(element, record.flags);
        CSVParser::vParseSVInstanceFlags(element, record.instanceFlags);
        if (classId != CSVParser::PercentClassId) {
            const ControlLawBase& law = *ControlLawFactory::getControlLaw(classId);
            record.min = readValue<T>(element, law, "Min", [&] { return law.getMinValue(); });
            record.max = readValue<T>(element, law, "Max", [&] { return law.getMaxValue(); });
            record.defaultValue = readValue<T>(element, law, "Default", nullptr);
            record.vVerifyDefinition();
        }
        const OstString condition = element.attributeText("Condition", false);

        auto definition = std::make_unique<SVDefinition<T>>(record.id, record.classId, record.name,
                                                            record.alias, record.flags, record.instanceFlags,
                                                            record.min, record.max, record.defaultValue);
        CParser::vParsePropertyInstances(element, *definition);
        definition->setCondition(condition);
        definition->setDebugInfo(createDebugInfo(element));
        auto& added = static_cast<SVDefinition<T>&>(parent.addMember(std::move(definition)));

        for (const XmlElement& child : element.children()) {
            const std::string tag = child.name();
            if (tag == "Enum") {
                auto enumDefinition = std::make_unique<EnumDefinition>(child.text(), false);
                enumDefinition->setDebugInfo(createDebugInfo(child));
                added.addMember(std::move(enumDefinition));
            } else if (tag == "Binding") {
                CSVParser::vParseSVBinding(child, parent, record.name);
            } else if (tag == "AttributeValue") {
                CSVParser::vParseSVAttributeValue(child, added);
            }
        }
        return &added;
    });
}

using TypedReader = StructureMember* (*)(const XmlElement&, StructureMember&, unsigned short);

template <typename T>
StructureMember* typedReader(const XmlElement& element, StructureMember& parent, unsigned short classId)
{
    return parseTypedStateVariable<T>(element, parent, classId);
}

// The typed reader of a data type code; null for Units, Error and unknown codes.
TypedReader readerOf(OstDataType code)
{
    switch (code) {
    case OstDataType::Byte:
        return &typedReader<signed char>;
    case OstDataType::UByte:
        return &typedReader<unsigned char>;
    case OstDataType::Word:
        return &typedReader<short>;
    case OstDataType::UWord:
        return &typedReader<unsigned short>;
    case OstDataType::Long:
        return &typedReader<int>;
    case OstDataType::ULong:
        return &typedReader<unsigned>;
    case OstDataType::Float32:
        return &typedReader<float>;
    case OstDataType::Float64:
        return &typedReader<double>;
    case OstDataType::Block:
        return &typedReader<OstBlock>;
    case OstDataType::String:
        return &typedReader<OstString>;
    case OstDataType::Long64:
        return &typedReader<long long>;
    case OstDataType::ULong64:
        return &typedReader<unsigned long long>;
    case OstDataType::BigBlock:
        return &typedReader<OstBigBlock>;
    case OstDataType::Percent:
        return &typedReader<OstPercent>;
    default:
        return nullptr;
    }
}

const XmlTagFamily stateVariableTags{"StateVariable", XmlTagFamily::allTypes, false};

unsigned short chooseClassId(const XmlElement& element)
{
    unsigned short classId = CSVParser::PercentClassId;
    if (element.hasAttribute("ClassID")) {
        classId = readId<unsigned short>(element, "ClassID");
    } else {
        const OstString lawName = element.attributeText("ClassName");
        if (ControlLawFactory::hasControlLaw(lawName)) {
            classId = ControlLawFactory::getSVClassID(lawName);
        }
    }
    if (!ControlLawFactory::hasControlLaw(classId) || ControlLawFactory::getControlLaw(classId) == nullptr) {
        classId = CSVParser::PercentClassId;
    }
    return classId;
}

template <typename T>
T typedValueText(const XmlElement& element)
{
    if constexpr (std::is_same_v<T, OstPercent> || std::is_same_v<T, OstUnits>) {
        double number = 0;
        element.text(number, true);
        return T{number};
    } else {
        T value{};
        element.text(value, true);
        return value;
    }
}

void addValue(const XmlElement& element, OstObjectSettings& settings, OstValue value)
{
    value.setDebugInfo(createDebugInfo(element));
    if (element.hasAttribute("ID")) {
        settings.addSVValue(readId<unsigned short>(element, "ID"), value);
    } else {
        settings.addSVValue(element.attributeText("Name"), value);
    }
}

template <typename T>
void parseTypedValue(const XmlElement& element, OstObjectSettings& settings)
{
    withPlace(element, [&] { addValue(element, settings, OstValue(typedValueText<T>(element))); });
}

// The typed initial-value tags, long ("Float32StateVariableValue") and short ("Float32SVV").
bool parseTypedValueElement(const XmlElement& element, OstObjectSettings& settings)
{
    std::string tag = element.name();
    std::string type;
    for (const char* suffix : {"StateVariableValue", "SVV"}) {
        const std::string ending(suffix);
        if (tag.size() > ending.size() &&
            tag.compare(tag.size() - ending.size(), ending.size(), ending) == 0) {
            type = tag.substr(0, tag.size() - ending.size());
        }
    }
    if (type.empty()) {
        return false;
    }
    if (type == "Units") {
        parseTypedValue<OstUnits>(element, settings);
        return true;
    }
    if (type == "Percent") {
        parseTypedValue<OstPercent>(element, settings);
        return true;
    }
    return dispatchTypedTag(stateVariableTags, type + "StateVariable", [&](auto tag) {
        parseTypedValue<typename decltype(tag)::type>(element, settings);
    });
}

} // namespace

StructureMember* CSVParser::vParseStateVariableElement(const XmlElement& element, StructureMember& parent)
{
    const std::string tag = element.name();
    if (tag == "StateVariable") {
        return withPlace(element, [&]() -> StructureMember* {
            const unsigned short classId = chooseClassId(element);
            const OstDataType code = ControlLawFactory::getControlLaw(classId)->getOstDataType();
            const TypedReader read = readerOf(code);
            if (read == nullptr) {
                throw SarnException("No state variable reads values of the law's data type " +
                                    std::to_string(static_cast<unsigned>(code)));
            }
            StructureMember* definition = read(element, parent, classId);
            if (code == OstDataType::Percent) {
                auto& percent = static_cast<SVDefinition<OstPercent>&>(*definition);
                percent.setMinValue(OstPercent{0.0});
                percent.setMaxValue(OstPercent{100.0});
            }
            return definition;
        });
    }
    StructureMember* definition = nullptr;
    const bool known = dispatchTypedTag(stateVariableTags, tag, [&](auto typeTag) {
        definition = parseTypedStateVariable<typename decltype(typeTag)::type>(element, parent,
                                                                               chooseClassId(element));
    });
    if (!known) {
        throw SarnException("Unknown SV Type");
    }
    return definition;
}

void CSVParser::vParseSVFlags(const XmlElement& element, unsigned& flags)
{
    struct Flag
    {
        const char* attribute;
        unsigned mask;
        bool byDefault;
    };
    static const Flag table[] = {
        {"Developer", 0x1, false},   {"Sensor", 0x2, false},           {"Protected", 0x4, false},
        {"Modified", 0x8, false},    {"Event", 0x10, false},           {"Readonly", 0x20, false},
        {"InPreset", 0x10000, true}, {"NoInitialSet", 0x20000, false}, {"InCurrent", 0x40000, true},
    };
    flags = 0;
    for (const Flag& flag : table) {
        if (bParseTrueFalseWithDefault(element, flag.attribute, flag.byDefault)) {
            flags |= flag.mask;
        }
    }
}

void CSVParser::vParseSVInstanceFlags(const XmlElement& element, unsigned short& flags)
{
    flags = 0;
    if (bParseTrueFalseWithDefault(element, "Enabled", true))
        flags |= 0x1;
    if (bParseTrueFalseWithDefault(element, "UseMinOut", true))
        flags |= 0x2;
    if (bParseTrueFalseWithDefault(element, "UseMaxOut", true))
        flags |= 0x4;
}

void CSVParser::vParseStateVariableValues(const XmlElement& element, OstObjectSettings& settings)
{
    for (const XmlElement& child : element.children()) {
        const std::string tag = child.name();
        OstDataType code;
        if (tag == "StateVariable" || stateVariableTags.typeOf(tag, code)) {
            if (!settings.hasStructure()) {
                settings.createStructure();
            }
            StructureMember* definition = vParseStateVariableElement(child, settings.getStructure());
            const OstString text = child.text(false);
            if (!text.empty()) {
                settings.addSVValue(dynamic_cast<SVDefinitionBase&>(*definition).getName(), OstValue(text));
            }
        } else if (tag == "StateVariableValue" || tag == "SvValue") {
            withPlace(child, [&] {
                const OstString text =
                    child.hasAttribute("Value") ? child.attributeText("Value") : child.text(false);
                addValue(child, settings, OstValue(text));
            });
        } else {
            parseTypedValueElement(child, settings);
        }
    }
}

void CSVParser::vParseSVBinding(const XmlElement& element, StructureMember& parent, const OstString& svName)
{
    withPlace(element, [&] {
        const OstString name = svName.empty() ? element.attributeText("StateVariable") : svName;
        OstString daName;
        OstString parameter("p_param");
        if (element.hasAttribute("DeviceAbstraction")) {
            daName = element.attributeText("DeviceAbstraction");
            parameter = element.attributeText("Parameter");
        } else {
            daName = element.attributeText("Param");
        }
        unsigned x = 0;
        unsigned y = 0;
        element.attribute("IndexX", x, false);
        element.attribute("IndexY", y, false);
        const OstString condition = element.attributeText("Condition", false);
        const OstString script = element.attributeText("Script", false);
        bool rawCopy = false;
        bool onChange = false;
        vParseTrueFalse(element, "RawCopy", rawCopy, false, true);
        vParseTrueFalse(element, "OnChange", onChange, false, true);

        auto binding = std::make_unique<BindingDefinition>(name, daName, parameter, rawCopy, onChange,
                                                           DAParameterIndex(x, y), script);
        binding->setCondition(condition);
        binding->setDebugInfo(createDebugInfo(element));
        parent.addMember(std::move(binding));
    });
}

void CSVParser::vParseSVAttributeValue(const XmlElement& element, StructureMember& sv)
{
    const OstString name = element.attributeText("Name");
    const OstString condition = element.attributeText("Condition", false);
    if (!element.hasAttribute("Script")) {
        return;
    }
    auto attribute = std::make_unique<AttributeValueDefinition>(name, element.attributeText("Script"));
    attribute->setCondition(condition);
    sv.addMember(std::move(attribute));
}

} // namespace Sarn
