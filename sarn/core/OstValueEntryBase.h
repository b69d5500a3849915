#pragma once

#include "sarn/core/OstDataType.h"
#include "sarn/streams/OstString.h"

#include <memory>

namespace Sarn {

class OstStream;

// The typed content of an OstValue: one value of one of the sixteen types. Every type-dependent
// operation of OstValue is one call on its entry. Entries of different types are never equal and
// order by type code.
class OstValueEntryBase
{
public:
    virtual ~OstValueEntryBase() = default;

    // A new entry of the same type and value.
    virtual std::unique_ptr<OstValueEntryBase> clone() const = 0;
    // Same type and equal values (a NaN equals nothing).
    virtual bool equals(const OstValueEntryBase& other) const = 0;
    // Different types: this code below the other's; same type: this value before the other's.
    virtual bool lessThan(const OstValueEntryBase& other) const = 0;
    // The mirror of lessThan.
    virtual bool greaterThan(const OstValueEntryBase& other) const = 0;
    // Copies the other entry's value; OstValueTypeException when its type differs (the value is
    // then unchanged).
    virtual void assign(const OstValueEntryBase& other) = 0;
    virtual double toDouble() const = 0;
    virtual void fromDouble(double value) = 0;
    // The text under the default format, and back; neither throws.
    virtual OstString toString() const = 0;
    virtual void fromString(const OstString& text) = 0;
    virtual OstDataType getOstDataType() const = 0;
    // The value alone in its type's stream form (the type code is OstValue's). A failed read
    // leaves the value unchanged.
    virtual void serialize(OstStream& stream) const = 0;
    virtual void deserialize(OstStream& stream) = 0;

protected:
    OstValueEntryBase() = default;
    OstValueEntryBase(const OstValueEntryBase&) = default;
    OstValueEntryBase& operator=(const OstValueEntryBase&) = default;
};

} // namespace Sarn
