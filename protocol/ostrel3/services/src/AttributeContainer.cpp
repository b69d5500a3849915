#include "ostrel3/services/AttributeContainer.h"

#include "ostrel3/services/Folder.h"
#include "ostrel3/wire/AsciiText.h"

namespace Ostrel3 {

AttributeContainer::AttributeContainer(AttributeContainer* parent, IAttributeChangeSink* sink,
                                       const std::string& name, const char* value,
                                       IStorageElementFactory* factory, bool valueStoredInternally)
    : Attribute(parent, sink, name, value, factory, valueStoredInternally)
{}

AttributeContainer::~AttributeContainer()
{
    DeleteAttributes();
}

std::string AttributeContainer::Key(const std::string& name)
{
    return AsciiText::ToLower(name);
}

Folder* AttributeContainer::Parent() const
{
    return dynamic_cast<Folder*>(GetParent());
}

IStorageElementFactory* AttributeContainer::GetStorageElementFactory() const
{
    return GetParent() ? GetParent()->GetStorageElementFactory() : nullptr;
}

std::string AttributeContainer::ToString(int indent, bool) const
{
    std::string text = OwnLine();
    for (const auto& entry : m_attributes) {
        text += MakeTabs(indent) + "<Attribute> " + entry.second->ToString(indent, false);
    }
    return text;
}

std::vector<Attribute*> AttributeContainer::GetAttributes() const
{
    std::vector<Attribute*> attributes;
    for (const auto& entry : m_attributes) {
        attributes.push_back(entry.second.get());
    }
    return attributes;
}

void AttributeContainer::SetAttribute(const Attribute& source, IStorageElementFactory* factory)
{
    const std::string key = Key(source.GetName());
    m_attributes.erase(key);
    const std::string value = source.GetValue(nullptr);
    auto copy =
        std::make_unique<Attribute>(this, source.GetSink(), source.GetName(), value.c_str(), factory, true);
    std::size_t length = 0;
    const std::uint8_t* tag = source.GetTag(length);
    Attribute& stored = *copy;
    m_attributes[key] = std::move(copy);
    stored.InitStorage(tag, length);
}

Attribute* AttributeContainer::GetAttribute(const std::string& name) const
{
    const auto found = m_attributes.find(Key(name));
    return found == m_attributes.end() ? nullptr : found->second.get();
}

bool AttributeContainer::RemoveAttribute(const std::string& name)
{
    return m_attributes.erase(Key(name)) != 0;
}

void AttributeContainer::CopyAttributes(const AttributeContainer& source, IStorageElementFactory* factory)
{
    DeleteAttributes();
    for (Attribute* attribute : source.GetAttributes()) {
        SetAttribute(*attribute, factory);
    }
}

void AttributeContainer::DeleteAttributes()
{
    // Each element's destructor reports it; erase one at a time so that a report never sees
    // a half-cleared map.
    while (!m_attributes.empty()) {
        m_attributes.erase(m_attributes.begin());
    }
}

} // namespace Ostrel3
