#include "sarn/core/MemberGroup.h"

#include "sarn/core/MemberInfo.h"
#include "sarn/core/OstValue.h"
#include "sarn/core/ScriptInterpreter.h"
#include "sarn/streams/OstStream.h"

#include <cctype>
#include <cmath>

namespace Sarn {

namespace {

const char* const SLOT_NAMES[] = {
    ",",
    ",",
    "L,R",
    "L,R,Sub",
    "Front L,Front R,Back L,Back R",
    "Front L,Front R,Back L,Back R,Sub",
    "Front L,Front R,Center,Back L,Back R,Sub",
    "Front L,Front R,Front Center,Back L,Back R,Back Center,Sub",
    "Front L,Front R,Front Center,Side L,Side R,Back L,Back R,Sub",
};

void writeStartDelta(OstStream& stream, const StartDelta& pair)
{
    stream.writeOstULong(pair.start);
    stream.writeOstULong(pair.step);
}

StartDelta readStartDelta(OstStream& stream)
{
    StartDelta pair;
    pair.start = stream.readOstULong();
    pair.step = stream.readOstULong();
    return pair;
}

} // namespace

MemberGroup::MemberGroup()
    : m_name("Chan")
    , m_space("_")
    , m_delimiter("_")
{}

MemberGroup::MemberGroup(GroupType type, unsigned groupId, const OstString& name,
                         const OstString& countScript, StartDelta sv, StartDelta da, StartDelta x,
                         StartDelta y)
    : m_type(type)
    , m_groupId(groupId)
    , m_name(name)
    , m_sv(sv)
    , m_da(da)
    , m_x(x)
    , m_y(y)
    , m_countScript(countScript)
    , m_space("_")
    , m_delimiter("_")
{}

MemberGroup::MemberGroup(GroupType type, unsigned groupId, const OstString& name, unsigned count,
                         StartDelta sv, StartDelta da, StartDelta x, StartDelta y)
    : MemberGroup(type, groupId, name, OstString(), sv, da, x, y)
{
    m_count = count;
}

MemberGroup::~MemberGroup() = default;

OstValue MemberGroup::getVariable(const OstString& name)
{
    if (name == m_name) {
        return OstValue(double(m_startNumber) + double(m_currentIndex));
    }
    return StructureMember::getVariable(name);
}

bool MemberGroup::hasVariable(const OstString& name)
{
    return name == m_name;
}

void MemberGroup::setEnums(const OstString& alternatives)
{
    m_enums = alternatives;
    m_hasEnums = true;
}

OstString MemberGroup::levelEnums() const
{
    if (m_hasEnums) {
        if (m_count == 0) {
            return OstString();
        }
        // The count-th "|"-separated alternative, or the last one there is.
        unsigned passed = 0;
        OstString collected;
        for (const char c : m_enums) {
            if (c == '|') {
                if (++passed >= m_count) {
                    return collected;
                }
                collected.clear();
            } else {
                collected += c;
            }
        }
        return collected;
    }
    if (m_type == SLOT && m_count <= 8) {
        return OstString(SLOT_NAMES[m_count]);
    }
    return OstString();
}

void MemberGroup::expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                         bool reevaluate)
{
    // A group type outside the four levels (a damaged stream) repeats nothing.
    if (m_type > LOOP || !evaluateCondition(reevaluate)) {
        return;
    }
    if (!m_countScript.empty()) {
        const double count = ScriptInterpreter::current().evaluate(m_countScript, this, 0.0);
        m_count = std::isfinite(count) ? static_cast<unsigned>(static_cast<long long>(std::trunc(count))) : 0;
    }
    MemberInfo own = memberInfo;
    own.setName(m_type, m_name);
    own.setSpaceString(m_type, m_space);
    own.setDelimiterString(m_type, m_delimiter);
    own.setEnums(m_type, levelEnums());

    m_currentIndex = 0;
    for (unsigned i = 0; i < m_count; ++i) {
        own.setValue(m_type, i, m_startNumber);
        walkChildren(structure, info, own, [this, i](const ExpandInfo& running) {
            ExpandInfo offsets;
            offsets.sv = m_sv.start + running.sv + i * m_sv.step;
            offsets.da = m_da.start + running.da + i * m_da.step;
            offsets.x = m_x.start + running.x + i * m_x.step;
            offsets.y = m_y.start + running.y + i * m_y.step;
            return offsets;
        });
        m_currentIndex = i + 1;
    }
}

bool MemberGroup::calculateSvInfo(unsigned short svId, MemberInfo& info)
{
    if (m_type > LOOP) {
        return false;
    }
    unsigned relative = unsigned(svId) - m_sv.start;
    // With a step of 0 every instance has the same ids: they name the first.
    const unsigned index = m_sv.step == 0 ? 0 : relative / m_sv.step;
    m_currentIndex = index;
    if (index >= m_count) {
        return false;
    }
    if (m_sv.step != 0) {
        relative %= m_sv.step;
    }
    for (const auto& child : getMembers()) {
        if (child->calculateSvInfo(static_cast<unsigned short>(relative), info)) {
            info.setName(m_type, m_name);
            info.setValue(m_type, index, 1);
            return true;
        }
    }
    return false;
}

bool MemberGroup::decodeName(const OstString& name, unsigned& svId)
{
    const std::size_t found = m_name.empty() ? OstString::npos : name.find(m_name);
    if (found == OstString::npos) {
        return false;
    }
    std::size_t position = found + m_name.size() + 1;
    while (position < name.size() && std::isspace(static_cast<unsigned char>(name[position]))) {
        ++position;
    }
    if (position >= name.size() || !std::isdigit(static_cast<unsigned char>(name[position]))) {
        return false;
    }
    unsigned number = 0;
    while (position < name.size() && std::isdigit(static_cast<unsigned char>(name[position]))) {
        number = number * 10 + unsigned(name[position++] - '0');
    }
    const unsigned index = number - m_startNumber;
    if (index >= m_count) {
        return false;
    }
    for (const auto& child : getMembers()) {
        unsigned childId = 0;
        if (child->decodeName(name, childId)) {
            svId = childId + m_sv.start + m_sv.step * index;
            return true;
        }
    }
    return false;
}

void MemberGroup::serialize(OstStream& stream) const
{
    serializeMemberPart(stream);
    stream.writeOstULong(m_type);
    stream.writeOstULong(m_groupId);
    stream.writeOstString(m_name);
    writeStartDelta(stream, m_sv);
    writeStartDelta(stream, m_da);
    writeStartDelta(stream, m_x);
    writeStartDelta(stream, m_y);
    stream.writeOstULong(m_count);
    stream.writeOstString(m_countScript);
    stream.writeOstString(m_enums);
    stream.writeOstUByte(m_hasEnums ? 1 : 0);
    stream.writeOstULong(m_startNumber);
    stream.writeOstString(m_space);
    stream.writeOstString(m_delimiter);
}

void MemberGroup::deserialize(OstStream& stream)
{
    deserializeMemberPart(stream);
    MemberGroup read;
    read.m_type = stream.readOstULong();
    read.m_groupId = stream.readOstULong();
    stream.readOstString(read.m_name);
    read.m_sv = readStartDelta(stream);
    read.m_da = readStartDelta(stream);
    read.m_x = readStartDelta(stream);
    read.m_y = readStartDelta(stream);
    read.m_count = stream.readOstULong();
    stream.readOstString(read.m_countScript);
    stream.readOstString(read.m_enums);
    read.m_hasEnums = stream.readOstUByte() != 0;
    read.m_startNumber = stream.readOstULong();
    stream.readOstString(read.m_space);
    stream.readOstString(read.m_delimiter);
    m_type = read.m_type;
    m_groupId = read.m_groupId;
    m_name = read.m_name;
    m_sv = read.m_sv;
    m_da = read.m_da;
    m_x = read.m_x;
    m_y = read.m_y;
    m_count = read.m_count;
    m_countScript = read.m_countScript;
    m_enums = read.m_enums;
    m_hasEnums = read.m_hasEnums;
    m_startNumber = read.m_startNumber;
    m_space = read.m_space;
    m_delimiter = read.m_delimiter;
}

} // namespace Sarn
