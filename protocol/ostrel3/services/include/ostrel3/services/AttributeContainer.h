#pragma once

#include "ostrel3/services/Attribute.h"

#include <map>
#include <memory>

namespace Ostrel3 {

// A tree element that holds named attributes (the base of parameters and folders). Names
// are looked up by their lower-case form; elements keep the spelling they were given.
class AttributeContainer : public Attribute
{
public:
    AttributeContainer(AttributeContainer* parent, IAttributeChangeSink* sink, const std::string& name,
                       const char* value, IStorageElementFactory* factory, bool valueStoredInternally);
    ~AttributeContainer() override;

    Folder* Parent() const override;
    std::string ToString(int indent, bool recursive) const override;
    std::vector<Attribute*> GetAttributes() const override;
    // Its own factory (folders), else the parent's; none without parent.
    virtual IStorageElementFactory* GetStorageElementFactory() const;

    // Stores a copy of the source (replacing an attribute of the same name) that keeps its
    // value as text.
    void SetAttribute(const Attribute& source, IStorageElementFactory* factory);
    Attribute* GetAttribute(const std::string& name) const;
    bool RemoveAttribute(const std::string& name);
    void CopyAttributes(const AttributeContainer& source, IStorageElementFactory* factory);
    void DeleteAttributes();

    // The name as map key: lower case, byte by byte.
    static std::string Key(const std::string& name);

private:
    std::map<std::string, std::unique_ptr<Attribute>> m_attributes;
};

} // namespace Ostrel3
