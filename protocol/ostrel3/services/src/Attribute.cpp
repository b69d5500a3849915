#include "ostrel3/services/Attribute.h"

#include "ostrel3/services/AttributeContainer.h"
#include "ostrel3/services/IAttributeChangeSink.h"
#include "ostrel3/services/IStorageElement.h"
#include "ostrel3/services/IStorageElementFactory.h"

namespace Ostrel3 {

Attribute::Attribute(AttributeContainer* parent, IAttributeChangeSink* sink, const std::string& name,
                     const char* value, IStorageElementFactory* factory, bool valueStoredInternally)
    : m_parent(parent)
    , m_sink(sink)
    , m_name(name)
    , m_storageFactory(factory)
    , m_valueStoredInternally(valueStoredInternally)
{
    if (value) {
        m_value = value;
    }
}

Attribute::~Attribute()
{
    if (m_sink) {
        m_sink->Removed(*this);
    }
    if (m_storage) {
        m_storage->Release(*this);
    }
}

void Attribute::InitStorage(const std::uint8_t* tag, std::size_t length)
{
    if (tag && length != 0) {
        m_tag.assign(tag, tag + length);
    }
    if (m_valueStoredInternally) {
        return;
    }
    if (m_storageFactory && !m_storage) {
        m_storage = m_storageFactory->MakeStorageElement(*this);
    }
    if (m_storage) {
        m_storage->SetValue(m_value ? m_value->c_str() : "", nullptr);
        m_value.reset();
        return;
    }
    m_valueStoredInternally = true;
}

void Attribute::SetStorageElement(IStorageElementFactory* factory)
{
    if (factory && !m_storage) {
        m_storage = factory->MakeStorageElement(*this);
    }
}

const std::uint8_t* Attribute::GetTag(std::size_t& length) const
{
    length = m_tag.size();
    return m_tag.empty() ? nullptr : m_tag.data();
}

std::string Attribute::GetPath() const
{
    return m_parent ? m_parent->GetPath() + m_name + "/" : std::string("/");
}

std::string Attribute::GetValue(const char* format) const
{
    if (!m_valueStoredInternally && m_storage) {
        return m_storage->GetValue(format);
    }
    return m_value ? *m_value : std::string();
}

std::string Attribute::CurrentValue() const
{
    if (m_storage) {
        return m_storage->GetValue(nullptr);
    }
    return m_value ? *m_value : std::string();
}

void Attribute::SetValue(const char* value, const char* format, bool flag)
{
    const std::string oldValue = CurrentValue();
    const std::string newValue =
        m_storage ? m_storage->NormalizeValue(value, format) : std::string(value ? value : "");
    if (oldValue == newValue && !m_storage) {
        return;
    }
    if (m_sink && !m_sink->ValueChanging(*this, m_name, value ? value : "")) {
        return;
    }
    if (m_storage && oldValue != newValue) {
        m_storage->SetValue(value, format);
    }
    if (m_value) {
        m_value = value ? value : "";
    }
    if (m_sink) {
        m_sink->ValueChanged(*this, oldValue, CurrentValue(), flag);
    }
}

std::string Attribute::GetTypeString() const
{
    switch (GetType()) {
    case AttributeKind:
        return "Attribute";
    case ParameterKind:
        if (IsSensor() && IsLogic()) {
            return "LogicSensor";
        }
        return IsSensor() ? "Sensor" : IsLogic() ? "Logic" : "Parameter";
    case ObjectKind:
        return "Object";
    default:
        return "Unknown";
    }
}

std::string Attribute::MakeTabs(int count)
{
    return std::string(static_cast<std::size_t>(count > 0 ? count : 0), '\t');
}

std::string Attribute::Escape(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '\\' || c == '"') {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

std::string Attribute::OwnLine() const
{
    std::string line = "\"" + Escape(m_name) + "\"";
    const std::string value = GetValue(nullptr);
    if (!value.empty()) {
        line += " \"" + Escape(value) + "\"";
    }
    return line + "\n";
}

std::string Attribute::ToString(int, bool) const
{
    return OwnLine();
}

} // namespace Ostrel3
