/*
 * Holds a value as one string that SetValue replaces and GetValue copies out, until Release ends
 * the object.
 */
#pragma once

#include "ostrel3/services/IStorageElement.h"

namespace Ostrel3 {

// The in-memory storage of a tree element's value: a text, formats ignored.
class Ostrel3StorageElement : public IStorageElement
{
public:
    explicit Ostrel3StorageElement(Attribute* owner = nullptr)
        : m_owner(owner)
    {}

    // Needs an object made with new; no pointer to it may be used afterwards.
    void Release(Attribute&) override { delete this; }
    void SetValue(const char* value, const char*) override { m_value = value ? value : ""; }
    std::string GetValue(const char*) const override { return m_value; }
    // Leaves m_value alone: with "a" stored, converting "b" returns "b" and GetValue still gives
    // "a".
    std::string ConvertValue(const char* value, const char*) override { return value ? value : ""; }
    std::string NormalizeValue(const char* value, const char*) override { return value ? value : ""; }

    Attribute* Owner() const { return m_owner; }
    void SetOwner(Attribute* owner) { m_owner = owner; }

private:
    Attribute* m_owner;
    std::string m_value;
};

} // namespace Ostrel3
