#pragma once

#include "sarn/streams/DAParameterIndex.h"
#include "sarn/streams/OstString.h"

#include <memory>

namespace Sarn {

class StructureMember;

// One element of a device-abstraction layout: the expanded name (an input or output port of the
// object, or one of its device abstractions), a private copy of the element's definition member
// (made through a memory stream, so that the element never shares the member it was given) and
// the parameter index the path uses ((0, 0) for ports).
class DALayoutElement
{
public:
    // The member type of an element without a definition.
    static constexpr unsigned NO_DEFINITION = 22;

    DALayoutElement() = default;
    DALayoutElement(const OstString& name, const StructureMember& definition, const DAParameterIndex& index);
    DALayoutElement(const DALayoutElement& other);
    DALayoutElement& operator=(const DALayoutElement& other);
    virtual ~DALayoutElement();

    // The definition's member type, or NO_DEFINITION.
    virtual unsigned getMemberType() const;

    const OstString& getName() const { return m_name; }
    const DAParameterIndex& getIndex() const { return m_index; }
    const StructureMember* getDefinition() const { return m_definition.get(); }
    // Keeps a copy of the member.
    void setDefinition(const StructureMember& definition);

private:
    OstString m_name;
    std::unique_ptr<StructureMember> m_definition;
    DAParameterIndex m_index;
};

} // namespace Sarn
