#include "sarn/core/DAParameterBase.h"

#include "sarn/core/DAParameterListener.h"
#include "sarn/streams/OstStream.h"
#include "sarn/streams/SarnException.h"

#include <algorithm>
#include <cstdint>

namespace Sarn {

DAParameterBase::DAParameterBase()
    : m_dirty(1, false)
{}

DAParameterBase::DAParameterBase(unsigned id, const OstString& name, unsigned flags, unsigned portType,
                                 unsigned width, unsigned height, const OstString& widthOption,
                                 const OstString& heightOption)
    : m_name(name)
    , m_id(id)
    , m_count(elementCount(id, width, height))
    , m_width(width)
    , m_height(height)
    , m_dirty(m_count, false)
    , m_flags(flags)
    , m_widthOption(widthOption)
    , m_heightOption(heightOption)
    , m_portType(portType)
{}

DAParameterBase::~DAParameterBase() = default;

unsigned DAParameterBase::elementCount(unsigned id, unsigned& width, unsigned& height)
{
    width = std::max(width, 1u);
    height = std::max(height, 1u);
    const std::uint64_t count = std::uint64_t(width) * height;
    if (count > UINT32_MAX) {
        throw DAParameterSizeException(id);
    }
    return static_cast<unsigned>(count);
}

bool DAParameterBase::isDirty(const DAParameterIndex& index, bool clear)
{
    const unsigned position = getIndex(index);
    if (position >= m_count) {
        return false;
    }
    const bool result = m_dirty[position];
    if (clear) {
        m_dirty[position] = false;
    }
    return result;
}

void DAParameterBase::dirty(const DAParameterIndex& index)
{
    const unsigned position = getIndex(index);
    if (position < m_count) {
        m_dirty[position] = true;
    }
}

void DAParameterBase::clean(const DAParameterIndex& index)
{
    const unsigned position = getIndex(index);
    if (position < m_count) {
        m_dirty[position] = false;
    }
}

void DAParameterBase::addListener(DAParameterListener* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
    m_listeners.push_back(listener);
}

void DAParameterBase::removeListener(DAParameterListener* listener)
{
    const auto found = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (found != m_listeners.end()) {
        m_listeners.erase(found);
    }
}

void DAParameterBase::callListeners(const DAParameterIndex& index, bool changed)
{
    // A listener may remove itself while it is told.
    const std::vector<DAParameterListener*> listeners = m_listeners;
    for (DAParameterListener* listener : listeners) {
        listener->onChange(*this, index, changed);
    }
}

void DAParameterBase::serialize(OstStream& stream) const
{
    stream.writeOstString(m_name);
    stream.writeOstULong(m_id);
    stream.writeOstULong(m_count);
    stream.writeOstULong(m_width);
    stream.writeOstULong(m_height);
    stream.writeOstULong(static_cast<unsigned>(m_dirty.size()));
    for (const bool bit : m_dirty) {
        stream.writeOstUByte(bit ? 1 : 0);
    }
    stream.writeOstULong(m_flags);
    stream.writeOstString(m_widthOption);
    stream.writeOstString(m_heightOption);
    stream.writeOstULong(m_portType);
}

DAParameterBase::BaseRecord DAParameterBase::readBase(OstStream& stream)
{
    BaseRecord record;
    stream.readOstString(record.name);
    record.id = stream.readOstULong();
    record.count = stream.readOstULong();
    record.width = stream.readOstULong();
    record.height = stream.readOstULong();
    if (record.width == 0 || record.height == 0 ||
        std::uint64_t(record.width) * record.height != record.count) {
        throw OstStreamReadException();
    }
    const unsigned bits = stream.readOstULong();
    if (bits != record.count) {
        throw OstStreamReadException();
    }
    stream.checkAvailable(bits);
    record.dirtyBits.resize(bits);
    for (unsigned i = 0; i < bits; ++i) {
        record.dirtyBits[i] = stream.readOstUByte() != 0;
    }
    record.flags = stream.readOstULong();
    stream.readOstString(record.widthOption);
    stream.readOstString(record.heightOption);
    record.portType = stream.readOstULong();
    return record;
}

void DAParameterBase::commitBase(BaseRecord&& record)
{
    m_name = std::move(record.name);
    m_id = record.id;
    m_count = record.count;
    m_width = record.width;
    m_height = record.height;
    m_dirty = std::move(record.dirtyBits);
    m_flags = record.flags;
    m_widthOption = std::move(record.widthOption);
    m_heightOption = std::move(record.heightOption);
    m_portType = record.portType;
}

void DAParameterBase::resizeBase(unsigned width, unsigned height, unsigned count)
{
    m_width = width;
    m_height = height;
    m_count = count;
    m_dirty.resize(count, false);
}

} // namespace Sarn
