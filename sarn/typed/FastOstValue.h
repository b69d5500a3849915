#pragma once

#include "sarn/core/OstValue.h"

namespace Sarn {

// An OstValue whose entry of type T lives inside it, so that a short-lived value of any type,
// strings and blocks included, needs no allocation for its entry. The typed state variables build
// one on the stack for each value they set or check, and hand it to the owner's validation as an
// OstValue.
//
// While the value keeps type T the embedded entry holds it. When an assignment of another type
// or a stream read replaces the content, the value holds an ordinary entry from then on and the
// embedded one lies idle.
template <typename T>
class FastOstValue : public OstValue
{
public:
    explicit FastOstValue(const T& value = T())
        : OstValue(ExternalEntry{&m_embedded, OstTypeTraits<T>::code})
        , m_embedded(value)
    {}
    FastOstValue(const FastOstValue& other)
        : FastOstValue()
    {
        OstValue::operator=(other);
    }

    FastOstValue& operator=(const FastOstValue& other)
    {
        OstValue::operator=(other);
        return *this;
    }
    using OstValue::operator=;

    ~FastOstValue() override
    {
        if (holdsEntry(&m_embedded)) {
            destroyContents(); // only lets go of the embedded entry, which its own destructor ends
        }
    }

private:
    OstValueEntry<T> m_embedded;
};

} // namespace Sarn
