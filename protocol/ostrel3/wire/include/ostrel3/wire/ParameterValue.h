#pragma once

#include <memory>

namespace Ostrel3 {

// The value a message holds for one parameter: unset, its own copy of a text, or a view of
// text that outlives the message's use (the tokens of the received line being dispatched).
// A copied value always owns its text, so a copied message never refers to a line.
class ParameterValue
{
public:
    ParameterValue() = default;
    ParameterValue(const ParameterValue& other) { Assign(other.m_text); }
    ParameterValue& operator=(const ParameterValue& other)
    {
        if (this != &other) {
            Assign(other.m_text);
        }
        return *this;
    }
    ParameterValue(ParameterValue&& other) noexcept
        : m_text(other.m_text)
        , m_owned(std::move(other.m_owned))
    {
        other.m_text = nullptr;
    }
    ParameterValue& operator=(ParameterValue&& other) noexcept
    {
        m_owned = std::move(other.m_owned);
        m_text = other.m_text;
        other.m_text = nullptr;
        return *this;
    }

    // The zero-terminated text, or null when unset.
    const char* Get() const { return m_text; }
    bool IsSet() const { return m_text != nullptr; }

    // Takes a copy of the text; null unsets. The text may be this value's own.
    void Assign(const char* text);
    // Refers to the text, which must outlive this value's use; null unsets.
    void Refer(const char* text)
    {
        m_owned.reset();
        m_text = text;
    }
    void Clear() { Refer(nullptr); }

private:
    const char* m_text = nullptr;
    std::unique_ptr<char[]> m_owned;
};

} // namespace Ostrel3
