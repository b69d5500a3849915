#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Ostrel3 {

class Attribute;
class AttributeContainer;
class Folder;
class IAttributeChangeSink;

// An element of the parameter tree: a name, a text value and a path, read and written by text.
class IAttribute
{
public:
    // The element kinds (GetType).
    enum Kind
    {
        AttributeKind = 1,
        ParameterKind = 2,
        ObjectKind = 3
    };

    virtual ~IAttribute() = default;

    // Keeps a copy of the tag and sets up the value's storage.
    virtual void InitStorage(const std::uint8_t* tag, std::size_t length) = 0;
    virtual bool IsValueStoredInternally() const = 0;
    // The tag bytes (null without one) and their length.
    virtual const std::uint8_t* GetTag(std::size_t& length) const = 0;
    // Ends in "/"; "/" for an element without parent.
    virtual std::string GetPath() const = 0;
    virtual std::string GetName() const = 0;
    virtual std::string GetValue(const char* format) const = 0;
    // The flag is passed on to the sink's ValueChanged.
    virtual void SetValue(const char* value, const char* format, bool flag) = 0;
    virtual int GetType() const = 0;
    virtual AttributeContainer* GetParent() const = 0;
    virtual bool IsSensor() const = 0;
    virtual bool IsLogic() const = 0;
    // The parent folder of a container; none for a plain attribute.
    virtual Folder* Parent() const = 0;
    virtual void SetSink(IAttributeChangeSink* sink) = 0;
    virtual std::string ToString(int indent, bool recursive) const = 0;
    virtual std::vector<Attribute*> GetChildren() const = 0;
    virtual std::vector<Attribute*> GetAttributes() const = 0;
};

} // namespace Ostrel3
