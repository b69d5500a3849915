#include "sarn/core/OstValue.h"

#include "sarn/streams/OstStream.h"

#include <utility>

namespace Sarn {

OstValue::OstValue()
{
    install<unsigned long long>(0);
}

OstValue::OstValue(OstDataType code)
{
    dispatchDataType(
        code, [this](auto tag) { install<typename decltype(tag)::type>({}); },
        [] { throw OstValueTypeException(); });
}

OstValue::OstValue(ExternalEntry external) noexcept
    : m_entry(external.entry)
    , m_storage(Storage::External)
    , m_code(external.code)
{}

OstValue::OstValue(const OstValue& other)
{
    replaceWithCopy(*other.m_entry);
    copyDebugInfo(other);
}

OstValue::OstValue(OstValue&& other) noexcept
    : m_debugInfo(std::move(other.m_debugInfo))
{
    takeEntry(other);
}

OstValue& OstValue::operator=(const OstValue& other)
{
    if (this == &other) {
        return *this;
    }
    if (m_code == other.m_code) {
        m_entry->assign(*other.m_entry);
    } else {
        replaceWithCopy(*other.m_entry);
    }
    copyDebugInfo(other);
    return *this;
}

OstValue& OstValue::operator=(OstValue&& other) noexcept
{
    if (this == &other) {
        return *this;
    }
    if (m_code == other.m_code && other.m_storage != Storage::Heap) {
        m_entry->assign(*other.m_entry);
    } else {
        takeEntry(other);
    }
    m_debugInfo = std::move(other.m_debugInfo);
    return *this;
}

OstValue::~OstValue()
{
    OstValue::destroyContents();
}

void OstValue::destroyContents()
{
    switch (m_storage) {
    case Storage::Inline:
        m_entry->~OstValueEntryBase();
        break;
    case Storage::Heap:
        delete m_entry;
        break;
    case Storage::External:
    case Storage::None:
        break;
    }
    m_entry = nullptr;
    m_storage = Storage::None;
}

void OstValue::replaceWithCopy(const OstValueEntryBase& other)
{
    dispatchDataType(
        other.getOstDataType(),
        [this, &other](auto tag) {
            using T = typename decltype(tag)::type;
            const T& value = static_cast<const OstValueEntry<T>&>(other).value;
            if constexpr (OstTypeTraits<T>::storedInline) {
                destroyContents();
                install<T>(value);
            } else {
                // Copy first, so that a failing copy leaves this value as it was.
                auto copy = std::make_unique<OstValueEntry<T>>(value);
                destroyContents();
                m_entry = copy.release();
                m_storage = Storage::Heap;
                m_code = OstTypeTraits<T>::code;
            }
        },
        [] { throw OstValueTypeException(); });
}

void OstValue::takeEntry(OstValue& source)
{
    if (source.m_storage == Storage::Heap) {
        destroyContents();
        m_entry = std::exchange(source.m_entry, nullptr);
        m_storage = Storage::Heap;
        m_code = source.m_code;
        source.m_storage = Storage::None;
        source.install<unsigned long long>(0);
    } else {
        replaceWithCopy(*source.m_entry);
    }
}

void OstValue::copyDebugInfo(const OstValue& other)
{
    if (other.m_debugInfo == nullptr) {
        m_debugInfo.reset();
    } else if (m_debugInfo == nullptr) {
        m_debugInfo = std::make_unique<OstString>(*other.m_debugInfo);
    } else {
        *m_debugInfo = *other.m_debugInfo;
    }
}

OstString OstValue::getDebugInfo() const
{
    return m_debugInfo == nullptr ? OstString() : *m_debugInfo;
}

void OstValue::setDebugInfo(const OstString& text)
{
    if (m_debugInfo == nullptr) {
        m_debugInfo = std::make_unique<OstString>(text);
    } else {
        *m_debugInfo = text;
    }
}

template <typename T>
void OstValue::readHeld(OstStream& stream)
{
    // Every type's stream read leaves its target unchanged when it fails.
    OstTypeTraits<T>::read(stream, heldValue<T>());
}

// Kept out of deserialize, so that the quick path does not pay for this one's frame.
[[gnu::noinline]] void OstValue::readAnyType(OstStream& stream)
{
    // The new value is read completely before the old one goes.
    try {
        const auto code = static_cast<OstDataType>(stream.getOstUByte());
        if (!isKnownDataType(code)) {
            throw OstStreamReadException();
        }
        const auto readInto = [code, &stream](OstValue& target) {
            dispatchDataType(
                code, [&target, &stream](auto tag) { target.readHeld<typename decltype(tag)::type>(stream); },
                [] {});
        };
        if (code == m_code) {
            readInto(*this);
            return;
        }
        OstValue read(code);
        readInto(read);
        takeEntry(read);
    } catch (const SarnException&) {
        throw OstStreamReadException();
    }
}

namespace {

// The count and the values as one record.
template <typename Container>
void writeValues(OstStream& stream, const Container& values)
{
    if (values.size() > 0xFFFFFFFFu) {
        throw OstStreamWriteException();
    }
    OstRecordWriter record(stream);
    record.putFields(static_cast<std::uint32_t>(values.size()));
    for (const OstValue& value : values) {
        record << value;
    }
}

void readValue(OstStream& stream, OstValue& value)
{
    value.deserialize(stream);
}

} // namespace

OstStream& operator<<(OstStream& stream, const std::vector<OstValue>& values)
{
    writeValues(stream, values);
    return stream;
}

OstStream& operator<<(OstStream& stream, const std::list<OstValue>& values)
{
    writeValues(stream, values);
    return stream;
}

OstStream& operator>>(OstStream& stream, std::vector<OstValue>& values)
{
    readCollection(stream, values, 1, readValue); // a value takes at least its type-code byte
    return stream;
}

OstStream& operator>>(OstStream& stream, std::list<OstValue>& values)
{
    readCollection(stream, values, 1, readValue); // a value takes at least its type-code byte
    return stream;
}

} // namespace Sarn
