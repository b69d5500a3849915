#include "sarn/core/Scene.h"

#include "sarn/core/DefaultInternalAddress.h"
#include "sarn/core/SVBase.h"
#include "sarn/streams/OstRecordWriter.h"
#include "sarn/streams/OstStream.h"

namespace Sarn {

namespace {

// The smallest entry on a stream: a state-variable address (7 bytes) and a one-byte value record.
constexpr unsigned SMALLEST_ENTRY = 9;
constexpr unsigned short DEFAULT_ATTRIBUTE = 6;

} // namespace

Scene::Scene(const OstString& name, unsigned short number)
    : m_name(name)
    , m_number(number)
{}

Scene::~Scene() = default;

void Scene::setSVFilterFlags(unsigned includeFlags, unsigned excludeFlags)
{
    m_includeFlags = includeFlags;
    m_excludeFlags = excludeFlags;
}

bool Scene::accepts(const SVBase& sv) const
{
    const unsigned flags = sv.getFlags();
    return (flags & m_includeFlags) == m_includeFlags && (flags & m_excludeFlags) == 0;
}

void Scene::addSV(SVBase& sv)
{
    if (accepts(sv)) {
        insert_or_assign(sv.getLocalSVAddress(), sv.getValueAsOstValue(defaultInternalAddress(), true));
    }
}

void DefaultValuesScene::addSV(SVBase& sv)
{
    if (accepts(sv)) {
        insert_or_assign(sv.getLocalSVAddress(), sv.getAttributeAsOstValue(DEFAULT_ATTRIBUTE));
    }
}

void Scene::serialize(OstStream& stream) const
{
    stream.writeOstString(m_name);
    stream.writeOstUWord(m_number);
    if (size() > 0xFFFFFFFFu) {
        throw OstStreamWriteException();
    }
    OstRecordWriter record(stream);
    record.putFields(static_cast<std::uint32_t>(size()));
    for (const auto& [address, value] : *this) {
        record << address << value;
    }
}

void Scene::deserialize(OstStream& stream)
{
    stream.readOstString(m_name);
    m_number = stream.readOstUWord();
    clear();
    const unsigned count = stream.readOstULong();
    stream.checkAvailable(count, SMALLEST_ENTRY);
    for (unsigned i = 0; i < count; ++i) {
        LocalSVAddress address;
        address.deserialize(stream);
        OstValue value;
        value.deserialize(stream);
        insert_or_assign(address, value);
    }
}

} // namespace Sarn
