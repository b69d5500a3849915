#pragma once

#include "sarn/core/OstTypeTraits.h"
#include "sarn/core/OstValueEntry.h"
#include "sarn/streams/SarnException.h"

#include <cassert>
#include <cstdint>
#include <list>
#include <memory>
#include <new>
#include <vector>

namespace Sarn {

// The framework's typed variant: one value of any of the sixteen value types, plus an optional
// debug text (the definition file and line of the value, for error messages). State variables,
// attributes, parameters, scenes, the console and the definition readers hand values to each
// other as OstValue.
//
// Values of the numeric types (everything but String, Block and BigBlock) live inside the
// OstValue and need no allocation. Values of different types are never equal and order by type
// code, so a sorted collection groups values by type and orders each group by value.
//
// Stream form: the type code as a UByte, then the value in its type's stream form. The debug text
// is not written.
class OstValue
{
public:
    // A ULong64 0.
    OstValue();
    // A value of exactly the argument's type (there is no constructor from bool or a character
    // pointer): OstValue(5) is a Long, OstValue(5u) a ULong, OstValue(OstString("a")) a String.
    template <typename T, EnableIfOstValueType<T> = 0>
    OstValue(const T& value)
    {
        install<T>(value);
    }
    // The zero of the type: 0, 0.0, an empty string or block. OstValueTypeException for an
    // unknown code.
    explicit OstValue(OstDataType code);

    OstValue(const OstValue& other);
    OstValue(OstValue&& other) noexcept;
    // The type, the value and the debug text (an absent debug text on the right removes it here).
    OstValue& operator=(const OstValue& other);
    OstValue& operator=(OstValue&& other) noexcept;
    virtual ~OstValue();

    OstDataType getOstDataType() const { return m_code; }

    bool operator==(const OstValue& other) const { return m_entry->equals(*other.m_entry); }
    bool operator!=(const OstValue& other) const { return !(*this == other); }
    bool operator<(const OstValue& other) const { return m_entry->lessThan(*other.m_entry); }
    bool operator>(const OstValue& other) const { return m_entry->greaterThan(*other.m_entry); }

    // The numeric rules of the held type (fromDouble keeps the type).
    double toDouble() const { return m_entry->toDouble(); }
    void fromDouble(double value) { m_entry->fromDouble(value); }
    // The text under the default format, and back by the held type's rules (keeps the type).
    OstString toString() const { return m_entry->toString(); }
    void fromString(const OstString& text) { m_entry->fromString(text); }

    // The held T; OstValueTypeException when the value holds another type (no conversion).
    template <typename T>
    const T& get() const
    {
        return typedEntry<T>().value;
    }
    template <typename T>
    T& getRef()
    {
        return const_cast<OstValueEntry<T>&>(typedEntry<T>()).value;
    }

    // The debug text, or an empty text when none is set.
    OstString getDebugInfo() const;
    void setDebugInfo(const OstString& text);

    // The value goes through its type's stream item directly (no call through the entry), so
    // that values land straight in a memory stream's bytes. These and deserialize are inlined
    // where they are called: a fixed-size value of any type then takes one path without a
    // branch on its type, the others one dispatch on it, and none a call when it fits. A record
    // of several items goes quickest through one OstRecordWriter or OstRecordReader.
    void serialize(OstStream& stream) const;
    void serialize(OstRecordWriter& record) const;
    // Reads a type code and a value of that type, then replaces the held value. An unknown code,
    // or a framework exception while the value is read (a stream that ends early), gives
    // OstStreamReadException "Stream read error", and the value keeps its old content.
    void deserialize(OstStream& stream);
    void deserialize(OstRecordReader& record);

protected:
    // Destroys the held entry (an entry the derived value holds itself is only let go); the step
    // before a new entry is installed.
    virtual void destroyContents();

    // For FastOstValue: starts with an entry that the derived value holds itself.
    struct ExternalEntry
    {
        OstValueEntryBase* entry;
        OstDataType code; // the entry's type (the entry may not be constructed yet)
    };
    explicit OstValue(ExternalEntry external) noexcept;

    bool holdsEntry(const OstValueEntryBase* entry) const { return m_entry == entry; }

private:
    enum class Storage : unsigned char
    {
        None,
        Inline,
        Heap,
        External,
    };

    template <typename T>
    const OstValueEntry<T>& typedEntry() const
    {
        if (m_code != OstTypeTraits<T>::code) {
            throw OstValueTypeException();
        }
        return static_cast<const OstValueEntry<T>&>(*m_entry);
    }

    template <typename T>
    void install(const T& value)
    {
        static_assert(!hasOstBits<T> || (sizeof(OstValueEntryBase) % alignof(T) == 0 &&
                                         sizeof(OstValueEntryBase) >= sizeof(std::uint64_t) &&
                                         sizeof(OstValueEntry<T>) >= sizeof(OstValueEntryBase) + 8),
                      "a fixed-size value follows its entry's base, and 8 bytes before its end and 8 "
                      "from its start lie in the entry: the value goes in and out as one word");
        if constexpr (OstTypeTraits<T>::storedInline) {
            static_assert(sizeof(OstValueEntry<T>) <= sizeof(m_slot));
            m_entry = new (m_slot) OstValueEntry<T>(value);
            m_storage = Storage::Inline;
        } else {
            m_entry = new OstValueEntry<T>(value);
            m_storage = Storage::Heap;
        }
        m_code = OstTypeTraits<T>::code;
        assert(reinterpret_cast<const unsigned char*>(&heldValue<T>()) == heldBytes());
    }

    // The held value of type T (the caller knows m_code is T's).
    template <typename T>
    T& heldValue()
    {
        return static_cast<OstValueEntry<T>&>(*m_entry).value;
    }
    template <typename T>
    const T& heldValue() const
    {
        return static_cast<const OstValueEntry<T>&>(*m_entry).value;
    }

    // The bytes of the held value where every entry keeps it: right after the entry's base (a
    // polymorphic class's first member follows its virtual-table pointer, and no value type is
    // aligned wider than that base), which holds at least 8 bytes before the value.
    const unsigned char* heldBytes() const
    {
        return reinterpret_cast<const unsigned char*>(m_entry) + sizeof(OstValueEntryBase);
    }
    unsigned char* heldBytes()
    {
        return reinterpret_cast<unsigned char*>(m_entry) + sizeof(OstValueEntryBase);
    }

    // The held T's code and item through the stream's item writers.
    template <typename T>
    [[gnu::noinline]] void writeItems(OstStream& stream) const;
    // deserialize's general path: the code, then a value of that type, which replaces this one.
    void readAnyType(OstStream& stream);
    // Reads the held T in its stream form; the value is unchanged when the read fails.
    template <typename T>
    void readHeld(OstStream& stream);
    // Replaces the held entry by a copy of other (of any type).
    void replaceWithCopy(const OstValueEntryBase& other);
    // Replaces the held entry by source's, taking it over when it is allocated; source is left
    // holding a ULong64 0 then.
    void takeEntry(OstValue& source);
    void copyDebugInfo(const OstValue& other);

    OstValueEntryBase* m_entry = nullptr;
    Storage m_storage = Storage::None;
    OstDataType m_code = OstDataType::ULong64; // the held entry's type
    std::unique_ptr<OstString> m_debugInfo;
    alignas(OstValueEntry<double>) unsigned char m_slot[sizeof(OstValueEntry<double>)];
};

[[gnu::always_inline]] inline void OstValue::serialize(OstRecordWriter& record) const
{
    // A fixed-size value of any type by one path: no branch on its type.
    const unsigned width = OST_BITS_WIDTHS[dataTypeIndex(m_code)];
    if (__builtin_expect(width != 0, 1) &&
        record.putTaggedHeld(static_cast<std::uint8_t>(m_code), heldBytes(), width)) {
        return;
    }
    dispatchKnownDataType(m_code, [this, &record](auto tag) {
        using T = typename decltype(tag)::type;
        if constexpr (!hasOstBits<T>) {
            if (putTaggedItem(record, heldValue<T>())) {
                return;
            }
        }
        record.through([this](OstStream& stream) { writeItems<T>(stream); });
    });
}

[[gnu::always_inline]] inline void OstValue::serialize(OstStream& stream) const
{
    OstRecordWriter record(stream);
    serialize(record);
}

template <typename T>
void OstValue::writeItems(OstStream& stream) const
{
    stream.putOstUByte(static_cast<unsigned char>(OstTypeTraits<T>::code));
    OstTypeTraits<T>::write(stream, heldValue<T>());
}

[[gnu::always_inline]] inline void OstValue::deserialize(OstRecordReader& record)
{
    // A value of the held fixed-size type replaces the old one by one path, without a branch on
    // the type, when the get area holds a word after its code.
    const unsigned width = OST_BITS_WIDTHS[dataTypeIndex(m_code)];
    if (__builtin_expect(width != 0, 1) &&
        record.takeTaggedHeld(static_cast<std::uint8_t>(m_code), heldBytes(), width)) {
        return;
    }
    dispatchKnownDataType(m_code, [this, &record](auto tag) {
        using T = typename decltype(tag)::type;
        // A value of the held type whose bytes are at hand (also at the end of the get area);
        // anything else out of line through the stream.
        if (!takeTaggedValue(record, heldValue<T>())) {
            record.through([this](OstStream& stream) { readAnyType(stream); });
        }
    });
}

[[gnu::always_inline]] inline void OstValue::deserialize(OstStream& stream)
{
    OstRecordReader record(stream);
    deserialize(record);
}

inline OstStream& operator<<(OstStream& stream, const OstValue& value)
{
    value.serialize(stream);
    return stream;
}
inline OstRecordWriter& operator<<(OstRecordWriter& record, const OstValue& value)
{
    value.serialize(record);
    return record;
}
inline OstStream& operator>>(OstStream& stream, OstValue& value)
{
    value.deserialize(stream);
    return stream;
}
inline OstRecordReader& operator>>(OstRecordReader& record, OstValue& value)
{
    value.deserialize(record);
    return record;
}

// A ULong count, then the values. Reading replaces the collection's content in stream order; on
// failure the collection is unchanged.
OstStream& operator<<(OstStream& stream, const std::vector<OstValue>& values);
OstStream& operator<<(OstStream& stream, const std::list<OstValue>& values);
OstStream& operator>>(OstStream& stream, std::vector<OstValue>& values);
OstStream& operator>>(OstStream& stream, std::list<OstValue>& values);

} // namespace Sarn
