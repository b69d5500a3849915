#pragma once

#include "ostrellibrary/codec/Wire.h"
#include "ostrellibrary/values/BaseValueGroup.h"
#include "ostrellibrary/values/RecordPool.h"
#include "ostrellibrary/values/ValueGroups.h"

#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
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
            _recordBytes = copy._recordBytes;
        }
        return *this;
    }
    ValueGroupsImpl(ValueGroupsImpl&& other) noexcept
        : _pool(std::move(other._pool))
        , _elements(std::move(other._elements))
        , _recordBytes(std::exchange(other._recordBytes, 0))
    {}
    ValueGroupsImpl& operator=(ValueGroupsImpl&& other) noexcept
    {
        if (this != &other) {
            _elements.clear(); // the records go before the pool that may hold them
            _elements = std::move(other._elements);
            _pool = std::move(other._pool);
            _recordBytes = std::exchange(other._recordBytes, 0);
        }
        return *this;
    }
    ~ValueGroupsImpl() override { _elements.clear(); }

    // The number of records, and the count as the wire carries it.
    std::size_t size() const { return _elements.size(); }
    CountType getCount() const { return static_cast<CountType>(_elements.size()); }
    bool empty() const { return _elements.empty(); }

    // The record at index; std::out_of_range past the end. A record changed through the
    // non-const form is measured again whenever the list is measured.
    const T& at(std::size_t index) const { return *_elements.at(index); }
    T& at(std::size_t index)
    {
        _recordBytes = Unmeasured;
        return *_elements.at(index);
    }

    // Takes ownership of the record, which stays as it is while the list holds it.
    void add(std::unique_ptr<T> element)
    {
        measured(*element);
        _elements.emplace_back(element.release());
    }
    template <class Made, class... Arguments>
    Made& emplace(Arguments&&... arguments)
    {
        auto element = std::make_unique<Made>(std::forward<Arguments>(arguments)...);
        Made& added = *element;
        measured(added);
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
        _recordBytes = _recordBytes == Unmeasured || other._recordBytes == Unmeasured
                           ? Unmeasured
                           : _recordBytes + other._recordBytes;
    }
    void clear()
    {
        _elements.clear();
        _pool = RecordPool();
        _recordBytes = 0;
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
        if (data == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<BaseValueGroup, T>) {
            // When the room is known to hold every record with a kept form copied whole, those
            // records are copied without a look at the room.
            if (_recordBytes != Unmeasured &&
                static_cast<std::size_t>(end - data) >= _recordBytes + BaseValueGroup::LargestFixedWireSize) {
                return writeRecords<false>(data, end);
            }
            return writeRecords<true>(data, end);
        } else {
            return writeRecords<true>(data, end);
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
        // Each record takes at least one byte: what is reserved stays in proportion to the bytes.
        const std::size_t bounded =
            std::min<std::size_t>(count, bytes.size() - std::min(position, bytes.size()));
        if (_elements.empty()) {
            _pool = RecordPool(bounded);
        }
        _elements.reserve(_elements.size() + bounded);
        _recordBytes = Unmeasured; // received lists are measured when they are written again
        for (std::size_t i = 0; i < count; ++i) {
            if (auto element = read(bytes, position, _pool)) {
                _elements.push_back(std::move(element));
            }
        }
    }
    // The count field and the records: kept up to date as records are added, measured record by
    // record for a list that was read or changed through at.
    std::size_t getSize() const override
    {
        if (_recordBytes != Unmeasured) {
            return sizeof(CountType) + _recordBytes;
        }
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

    static constexpr std::size_t Unmeasured = std::numeric_limits<std::size_t>::max();

    // Writes the records at data; CheckRoom says whether the room must be looked at before a kept
    // form is copied.
    template <bool CheckRoom>
    unsigned char* writeRecords(unsigned char* data, unsigned char* end) const
    {
        for (const auto& element : _elements) {
            if constexpr (std::is_base_of_v<BaseValueGroup, T>) {
                // Records that keep their wire form are copied whole, without a call.
                const std::size_t fixed = element->getFixedWireSize();
                if (fixed != 0 && (!CheckRoom || static_cast<std::size_t>(end - data) >=
                                                     BaseValueGroup::LargestFixedWireSize)) {
                    std::memcpy(data, element->getFixedWireForm(), BaseValueGroup::LargestFixedWireSize);
                    data += fixed;
                    continue;
                }
            }
            data = element->writeTo(data, end);
            if (data == nullptr) {
                return nullptr;
            }
        }
        return data;
    }

    void measured(const T& element)
    {
        if (_recordBytes != Unmeasured) {
            _recordBytes += element.getSize();
        }
    }

    RecordPool _pool; // declared first: it outlives the records
    std::vector<Record> _elements;
    std::size_t _recordBytes = 0; // the wire size of the records, or Unmeasured
};

} // namespace ostrellibrary
