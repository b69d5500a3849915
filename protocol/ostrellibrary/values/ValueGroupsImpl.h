#pragma once

#include "ostrellibrary/codec/Wire.h"
#include "ostrellibrary/values/RecordPool.h"
#include "ostrellibrary/values/ValueGroups.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace ostrellibrary {

// An ordered list of owned records of class T (or classes derived from it) with a count of
// CountType width on the wire (UWord or UByte), followed by every record's own encoding.
// Copies are deep. A list with more records than the count field counts is refused when it is
// written; decoding takes a record only when its bytes are there, so what it builds stays in
// proportion to the bytes it was given. Decoded records are placed in the list's record pool.
template <class T, class CountType>
class ValueGroupsImpl : public ValueGroups
{
public:
    using value_type = T;
    using Record = PooledRecord<T>;
    // Reads one record at position, made in the pool; null drops it (a record of a kind the
    // reader skips).
    using EntryReader = Record (*)(const ByteVector& bytes, std::size_t& position, RecordPool& pool);
    static constexpr std::size_t MaxCount = std::numeric_limits<CountType>::max();

    ValueGroupsImpl() = default;
    ValueGroupsImpl(const ValueGroupsImpl& other) { append(other); }
    ValueGroupsImpl& operator=(const ValueGroupsImpl& other)
    {
        if (this != &other) {
            ValueGroupsImpl copy(other);
            _elements.swap(copy._elements);
        }
        return *this;
    }
    ValueGroupsImpl(ValueGroupsImpl&&) noexcept = default;
    ValueGroupsImpl& operator=(ValueGroupsImpl&& other) noexcept
    {
        if (this != &other) {
            _elements.clear(); // the records go before the pool that may hold them
            _elements = std::move(other._elements);
            _pool = std::move(other._pool);
        }
        return *this;
    }
    ~ValueGroupsImpl() override { _elements.clear(); }

    // The number of records, and the count as the wire carries it.
    std::size_t size() const { return _elements.size(); }
    CountType getCount() const { return static_cast<CountType>(_elements.size()); }
    bool empty() const { return _elements.empty(); }

    // The record at index; std::out_of_range past the end.
    const T& at(std::size_t index) const { return *_elements.at(index); }
    T& at(std::size_t index) { return *_elements.at(index); }

    // Takes ownership of the record.
    void add(std::unique_ptr<T> element) { _elements.emplace_back(element.release()); }
    template <class Made, class... Arguments>
    Made& emplace(Arguments&&... arguments)
    {
        auto element = std::make_unique<Made>(std::forward<Arguments>(arguments)...);
        Made& added = *element;
        _elements.emplace_back(element.release());
        return added;
    }
    // Adds a copy of every record of other, in order.
    void append(const ValueGroupsImpl& other)
    {
        _elements.reserve(_elements.size() + other._elements.size());
        for (const auto& element : other._elements) {
            _elements.emplace_back(cloneElement(*element).release());
        }
    }
    void clear()
    {
        _elements.clear();
        _pool = RecordPool();
    }

    void encode(ByteVector& out) const override
    {
        if (_elements.size() > MaxCount) {
            throw NetworkExceptionImpl(ErrorText::TooManyEntries);
        }
        writeValue(out, getCount());
        for (const auto& element : _elements) {
            element->encode(out);
        }
    }
    unsigned char* writeTo(unsigned char* data, unsigned char* end) const override
    {
        if (_elements.size() > MaxCount) {
            throw NetworkExceptionImpl(ErrorText::TooManyEntries);
        }
        data = Wire<CountType>::writeTo(data, end, getCount());
        for (auto element = _elements.begin(); data != nullptr && element != _elements.end(); ++element) {
            data = (*element)->writeTo(data, end);
        }
        return data;
    }
    // Appends the records it reads to those already held, each read by T's own decode.
    void decode(const ByteVector& bytes, std::size_t& position) override
    {
        decode(bytes, position, &readOwnForm);
    }
    // The same, each record read by read.
    void decode(const ByteVector& bytes, std::size_t& position, EntryReader read)
    {
        const auto count = readValue<CountType>(bytes, position);
        // Each record takes at least one byte: what is reserved stays in proportion to the bytes.
        const std::size_t bounded =
            std::min<std::size_t>(count, bytes.size() - std::min(position, bytes.size()));
        if (_elements.empty()) {
            _pool = RecordPool(bounded);
        }
        _elements.reserve(_elements.size() + bounded);
        for (std::size_t i = 0; i < count; ++i) {
            if (auto element = read(bytes, position, _pool)) {
                _elements.push_back(std::move(element));
            }
        }
    }
    std::size_t getSize() const override
    {
        std::size_t size = sizeof(CountType);
        for (const auto& element : _elements) {
            size += element->getSize();
        }
        return size;
    }

    static Record readOwnForm(const ByteVector& bytes, std::size_t& position, RecordPool& pool)
    {
        Record element = makePooled<T, T>(pool);
        element->decode(bytes, position);
        return element;
    }

private:
    // A copy of element as a T, whatever its own class: records of polymorphic lists clone
    // themselves, the others copy.
    static std::unique_ptr<T> cloneElement(const T& element)
    {
        auto copy = element.clone();
        return std::unique_ptr<T>(static_cast<T*>(copy.release()));
    }

    RecordPool _pool; // declared first: it outlives the records
    std::vector<Record> _elements;
};

} // namespace ostrellibrary
