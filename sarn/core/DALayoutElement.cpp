#include "sarn/core/DALayoutElement.h"

#include "sarn/core/StructureMember.h"
#include "sarn/streams/OstMemoryStream.h"

namespace Sarn {

namespace {

std::unique_ptr<StructureMember> copyOf(const StructureMember& member)
{
    OstMemoryStream stream(100);
    StructureMember::serializeMember(stream, member);
    return StructureMember::deserializeMember(stream);
}

} // namespace

DALayoutElement::DALayoutElement(const OstString& name, const StructureMember& definition,
                                 const DAParameterIndex& index)
    : m_name(name)
    , m_definition(copyOf(definition))
    , m_index(index)
{}

DALayoutElement::DALayoutElement(const DALayoutElement& other)
    : m_name(other.m_name)
    , m_definition(other.m_definition ? copyOf(*other.m_definition) : nullptr)
    , m_index(other.m_index)
{}

DALayoutElement& DALayoutElement::operator=(const DALayoutElement& other)
{
    if (this != &other) {
        m_definition = other.m_definition ? copyOf(*other.m_definition) : nullptr;
        m_name = other.m_name;
        m_index = other.m_index;
    }
    return *this;
}

DALayoutElement::~DALayoutElement() = default;

unsigned DALayoutElement::getMemberType() const
{
    return m_definition ? m_definition->getMemberType() : NO_DEFINITION;
}

void DALayoutElement::setDefinition(const StructureMember& definition)
{
    m_definition = copyOf(definition);
}

} // namespace Sarn
