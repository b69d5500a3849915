#pragma once

#include <string>

namespace Ostrel3 {

class Attribute;

// Told of the changes of a parameter tree.
class IAttributeChangeSink
{
public:
    virtual ~IAttributeChangeSink() = default;

    // Before a value changes; false cancels the change.
    virtual bool ValueChanging(Attribute& attribute, const std::string& name,
                               const std::string& newValue) = 0;
    virtual void ValueChanged(Attribute& attribute, const std::string& oldValue, const std::string& newValue,
                              bool flag) = 0;
    // After the modification service added the element.
    virtual void AttributeAdded(Attribute& attribute) = 0;
    // Before the modification service removes the element.
    virtual void DeletingAttribute(Attribute& attribute) = 0;
    // From the destructor of every element that has this sink.
    virtual void Removed(Attribute& attribute) = 0;
};

} // namespace Ostrel3
