/*
 * Stores and streams the fields that parameter definitions of every value type have in common.
 * Reading is split: readBase fills a detached record and commitBase moves it into the members, so
 * a typed definition can read its own fields between the two and still be unchanged if the stream
 * throws. The static pair wraps this for polymorphic use, with the type factory making the object
 * on the way back.
 */
#include "sarn/core/DAParameterDefinitionBase.h"

#include "sarn/core/OstTypeFactoryBase.h"

#include <cstdint>

namespace Sarn {

DAParameterDefinitionBase::DAParameterDefinitionBase() = default;

// The port type stays 0 here; a port definition sets it, together with its flag, through makePort.
DAParameterDefinitionBase::DAParameterDefinitionBase(unsigned id, const OstString& name, unsigned flags,
                                                     unsigned width, unsigned height,
                                                     const OstString& widthOption,
                                                     const OstString& heightOption)
    : m_name(name)
    , m_id(id)
    , m_width(width)
    , m_height(height)
    , m_flags(flags)
    , m_widthOption(widthOption)
    , m_heightOption(heightOption)
{}

DAParameterDefinitionBase::~DAParameterDefinitionBase() = default;

void DAParameterDefinitionBase::serialize(OstStream& stream) const
{
    // The order of the writes is the stream format, so readBase must take the fields in this same
    // sequence.
    stream.writeOstULong(m_id);
    stream.writeOstString(m_name);
    stream.writeOstULong(m_width);
    stream.writeOstULong(m_height);
    stream.writeOstULong(m_flags);
    stream.writeOstString(m_widthOption);
    stream.writeOstString(m_heightOption);
    stream.writeOstULong(m_portType);
}

void DAParameterDefinitionBase::deserialize(OstStream& stream)
{
    // The record is complete before commitBase starts, so a throw in readBase touches no member.
    commitBase(readBase(stream));
}

DAParameterDefinitionBase::BaseRecord DAParameterDefinitionBase::readBase(OstStream& stream)
{
    BaseRecord record;
    record.id = stream.readOstULong();
    stream.readOstString(record.name);
    record.width = stream.readOstULong();
    record.height = stream.readOstULong();
    // A size no parameter can have is a damaged record.
    if (std::uint64_t(record.width == 0 ? 1 : record.width) * (record.height == 0 ? 1 : record.height) >
        UINT32_MAX) {
        // The product is formed in 64 bits and cannot wrap: 65536 x 65536 gives 4294967296 and is
        // refused, 65536 x 65535 passes. A zero side counts as 1.
        throw OstStreamReadException();
    }
    record.flags = stream.readOstULong();
    stream.readOstString(record.widthOption);
    stream.readOstString(record.heightOption);
    record.portType = stream.readOstULong();
    return record;
}

void DAParameterDefinitionBase::commitBase(BaseRecord&& record)
{
    // No stream access from here on; the strings are moved out of the record, which the caller
    // must not use again.
    m_id = record.id;
    m_name = std::move(record.name);
    m_width = record.width;
    m_height = record.height;
    m_flags = record.flags;
    m_widthOption = std::move(record.widthOption);
    m_heightOption = std::move(record.heightOption);
    m_portType = record.portType;
}

void DAParameterDefinitionBase::serializeDefinition(OstStream& stream,
                                                    const DAParameterDefinitionBase& definition)
{
    writeTypedMember(stream, definition);
}

std::unique_ptr<DAParameterDefinitionBase> DAParameterDefinitionBase::deserializeDefinition(OstStream& stream)
{
    return readTypedMember(stream, &OstTypeFactoryBase::createDAParameterDefinition);
}

} // namespace Sarn
