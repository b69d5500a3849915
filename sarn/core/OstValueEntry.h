#pragma once

#include "sarn/core/OstValueEntryBase.h"
#include "sarn/core/ValueText.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

// The entry of one value type T; one template for all sixteen types, whose type-specific rules
// come from the free functions of the value types (toDouble, fromDouble, toString, fromString)
// and from OstTypeTraits<T> (code and stream item).
template <typename T>
class OstValueEntry final : public OstValueEntryBase
{
    static_assert(isOstValueType<T>, "OstValueEntry holds one of the sixteen value types");

public:
    static constexpr OstDataType CODE = OstTypeTraits<T>::code;

    OstValueEntry() = default;
    explicit OstValueEntry(const T& initial)
        : value(initial)
    {}

    std::unique_ptr<OstValueEntryBase> clone() const override
    {
        return std::make_unique<OstValueEntry>(value);
    }

    bool equals(const OstValueEntryBase& other) const override
    {
        return other.getOstDataType() == CODE && value == static_cast<const OstValueEntry&>(other).value;
    }

    bool lessThan(const OstValueEntryBase& other) const override
    {
        if (other.getOstDataType() != CODE) {
            return CODE < other.getOstDataType();
        }
        return value < static_cast<const OstValueEntry&>(other).value;
    }

    bool greaterThan(const OstValueEntryBase& other) const override
    {
        if (other.getOstDataType() != CODE) {
            return other.getOstDataType() < CODE;
        }
        return static_cast<const OstValueEntry&>(other).value < value;
    }

    void assign(const OstValueEntryBase& other) override
    {
        if (other.getOstDataType() != CODE) {
            throw OstValueTypeException();
        }
        if (&other != this) {
            value = static_cast<const OstValueEntry&>(other).value;
        }
    }

    double toDouble() const override { return Sarn::toDouble(value); }
    void fromDouble(double number) override { Sarn::fromDouble(number, value); }
    OstString toString() const override { return Sarn::toString(value); }
    void fromString(const OstString& text) override { Sarn::fromString(value, text); }
    OstDataType getOstDataType() const override { return CODE; }

    void serialize(OstStream& stream) const override { OstTypeTraits<T>::write(stream, value); }

    // Every type's stream read leaves its target unchanged when it fails, so the value is
    // read in place.
    void deserialize(OstStream& stream) override { OstTypeTraits<T>::read(stream, value); }

    T value{};
};

} // namespace Sarn
