#pragma once

#include "ostrellibrary/codec/Wire.h"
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
// proportion to the bytes it was given.
template <class T, class CountType>
class ValueGroupsImpl : public ValueGroups
{
public:
    using value_type = T;
    // Reads one record at position; null drops it (a record of a kind the reader skips).
    using EntryReader = std::unique_ptr<T> (*)(const ByteVector& bytes, std::size_t& position);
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
    ValueGroupsImpl& operator=(ValueGroupsImpl&&) noexcept = default;

    // The number of records, and the count as the wire carries it.
    std::size_t size() const { return _elements.size(); }
    CountType getCount() const { return static_cast<CountType>(_elements.size()); }
    bool empty() const { return _elements.empty(); }

    // The record at index; std::out_of_range past the end.
    const T& at(std::size_t index) const { return *_elements.at(index); }
    T& at(std::size_t index) { return *_elements.at(index); }

    // Takes ownership of the record.
    void add(std::unique_ptr<T> element) { _elements.push_back(std::move(element)); }
    template <class Record, class... Arguments>
    Record& emplace(Arguments&&... arguments)
    {
        auto element = std::make_unique<Record>(std::forward<Arguments>(arguments)...);
        Record& added = *element;
        _elements.push_back(std::move(element));
        return added;
    }
    // Adds a copy of every record of other, in order.
    void append(const ValueGroupsImpl& other)
    {
        _elements.reserve(_elements.size() + other._elements.size());
        for (const auto& element : other._elements) {
            _elements.push_back(cloneElement(*element));
        }
    }
    void clear() { _elements.clear(); }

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
    // Appends the records it reads to those already held, each read by T's own decode.
    void decode(const ByteVector& bytes, std::size_t& position) override
    {
        decode(bytes, position, &readOwnForm);
    }
    // The same, each record read by read.
    void decode(const ByteVector& bytes, std::size_t& position, EntryReader read)
    {
        const auto count = readValue<CountType>(bytes, position);
        for (std::size_t i = 0; i < count; ++i) {
            if (auto element = read(bytes, position)) {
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

    static std::unique_ptr<T> readOwnForm(const ByteVector& bytes, std::size_t& position)
    {
        auto element = std::make_unique<T>();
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

    std::vector<std::unique_ptr<T>> _elements;
};

} // namespace ostrellibrary
