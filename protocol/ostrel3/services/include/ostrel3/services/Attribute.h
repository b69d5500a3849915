#pragma once

#include "ostrel3/services/IAttribute.h"

#include <optional>

namespace Ostrel3 {

class IStorageElement;
class IStorageElementFactory;

// A named value of a folder or of a parameter, and the base of every tree element. The
// value is either the element's own text or held by a storage element that the factory
// made for it.
class Attribute : public IAttribute
{
public:
    // A null value means the element holds no text of its own.
    Attribute(AttributeContainer* parent, IAttributeChangeSink* sink, const std::string& name,
              const char* value, IStorageElementFactory* factory, bool valueStoredInternally);
    // Tells the sink Removed, then releases the storage.
    ~Attribute() override;

    Attribute(const Attribute&) = delete;
    Attribute& operator=(const Attribute&) = delete;

    void InitStorage(const std::uint8_t* tag, std::size_t length) override;
    bool IsValueStoredInternally() const override { return m_valueStoredInternally; }
    const std::uint8_t* GetTag(std::size_t& length) const override;
    std::string GetPath() const override;
    std::string GetName() const override { return m_name; }
    std::string GetValue(const char* format) const override;
    void SetValue(const char* value, const char* format, bool flag) override;
    int GetType() const override { return AttributeKind; }
    AttributeContainer* GetParent() const override { return m_parent; }
    bool IsSensor() const override { return false; }
    bool IsLogic() const override { return false; }
    Folder* Parent() const override { return nullptr; }
    void SetSink(IAttributeChangeSink* sink) override { m_sink = sink; }
    std::string ToString(int indent, bool recursive) const override;
    std::vector<Attribute*> GetChildren() const override { return {}; }
    std::vector<Attribute*> GetAttributes() const override { return {}; }

    // "Attribute", "Parameter", "Sensor", "Logic", "LogicSensor", "Object" or "Unknown".
    std::string GetTypeString() const;
    // Asks the factory for a storage when the element has none.
    void SetStorageElement(IStorageElementFactory* factory);
    void SetParent(AttributeContainer* parent) { m_parent = parent; }
    IAttributeChangeSink* GetSink() const { return m_sink; }

    static std::string MakeTabs(int count);
    // The text with a backslash before each backslash and each double quote.
    static std::string Escape(const std::string& text);

protected:
    IStorageElementFactory* StorageFactory() const { return m_storageFactory; }
    // The quoted name, the quoted value when it is not empty, a line feed.
    std::string OwnLine() const;

private:
    std::string CurrentValue() const;

    AttributeContainer* m_parent;
    IAttributeChangeSink* m_sink;
    std::string m_name;
    IStorageElement* m_storage = nullptr;
    IStorageElementFactory* m_storageFactory;
    std::vector<std::uint8_t> m_tag;
    bool m_valueStoredInternally;
    std::optional<std::string> m_value;
};

} // namespace Ostrel3
