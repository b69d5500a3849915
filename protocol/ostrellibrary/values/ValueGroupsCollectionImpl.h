#pragma once

#include "ostrellibrary/codec/Wire.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace ostrellibrary {

// A key with its own list: the key (big-endian, in K's width), then the list's wire form.
template <class K, class V>
class ValueGroupsCollectionItem
{
public:
    explicit ValueGroupsCollectionItem(K key = K(), V valueGroups = V())
        : _key(key)
        , _valueGroups(std::move(valueGroups))
    {}
    virtual ~ValueGroupsCollectionItem() = default;
    ValueGroupsCollectionItem(const ValueGroupsCollectionItem&) = default;
    ValueGroupsCollectionItem& operator=(const ValueGroupsCollectionItem&) = default;
    ValueGroupsCollectionItem(ValueGroupsCollectionItem&&) noexcept = default;
    ValueGroupsCollectionItem& operator=(ValueGroupsCollectionItem&&) noexcept = default;

    K getKey() const { return _key; }
    const V& getValueGroups() const { return _valueGroups; }
    V& getValueGroups() { return _valueGroups; }

    std::size_t getSize() const { return sizeof(K) + _valueGroups.getSize(); }
    void encode(ByteVector& out) const
    {
        writeValue(out, _key);
        _valueGroups.encode(out);
    }
    // Writes the item at data when it fits before end (see ValueGroup::writeTo).
    unsigned char* writeTo(unsigned char* data, unsigned char* end) const
    {
        data = Wire<K>::writeTo(data, end, _key);
        return data != nullptr ? _valueGroups.writeTo(data, end) : nullptr;
    }

private:
    K _key;
    V _valueGroups;
};

// An ordered list of keyed lists: an item count (UWord), then every item. The same key may occur
// in several items. Copies are deep; more than 65535 items are refused when written.
template <class K, class V>
class ValueGroupsCollectionImpl
{
public:
    using Item = ValueGroupsCollectionItem<K, V>;
    using value_type = Item;
    using EntryReader = typename V::EntryReader;
    static constexpr std::size_t MaxCount = std::numeric_limits<unsigned short>::max();

    ValueGroupsCollectionImpl() = default;
    virtual ~ValueGroupsCollectionImpl() = default;
    ValueGroupsCollectionImpl(const ValueGroupsCollectionImpl&) = default;
    ValueGroupsCollectionImpl& operator=(const ValueGroupsCollectionImpl&) = default;
    ValueGroupsCollectionImpl(ValueGroupsCollectionImpl&&) noexcept = default;
    ValueGroupsCollectionImpl& operator=(ValueGroupsCollectionImpl&&) noexcept = default;

    // Appends an item holding key and copies of the records of valueGroups.
    void add(K key, const V& valueGroups) { _items.emplace_back(key, valueGroups); }
    void addItem(Item item) { _items.push_back(std::move(item)); }
    void clear() { _items.clear(); }

    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    // The item at index; std::out_of_range past the end.
    const Item& at(std::size_t index) const { return _items.at(index); }

    virtual std::size_t getSize() const
    {
        std::size_t size = 2;
        for (const Item& item : _items) {
            size += item.getSize();
        }
        return size;
    }
    virtual void encode(ByteVector& out) const
    {
        if (_items.size() > MaxCount) {
            throw NetworkExceptionImpl(ErrorText::TooManyEntries);
        }
        writeValue(out, static_cast<unsigned short>(_items.size()));
        for (const Item& item : _items) {
            item.encode(out);
        }
    }
    // Writes the collection at data when it fits before end (see ValueGroup::writeTo).
    virtual unsigned char* writeTo(unsigned char* data, unsigned char* end) const
    {
        if (_items.size() > MaxCount) {
            throw NetworkExceptionImpl(ErrorText::TooManyEntries);
        }
        data = Wire<unsigned short>::writeTo(data, end, static_cast<unsigned short>(_items.size()));
        for (auto item = _items.begin(); data != nullptr && item != _items.end(); ++item) {
            data = item->writeTo(data, end);
        }
        return data;
    }
    // Appends the items it reads: per item the key, then its list with each record read by read.
    void decode(const ByteVector& bytes, std::size_t& position, EntryReader read)
    {
        const auto count = readValue<unsigned short>(bytes, position);
        // Each item takes at least its key: what is reserved stays in proportion to the bytes.
        _items.reserve(
            _items.size() +
            std::min<std::size_t>(count, (bytes.size() - std::min(position, bytes.size())) / sizeof(K)));
        for (std::size_t i = 0; i < count; ++i) {
            const auto key = readValue<K>(bytes, position);
            V valueGroups;
            valueGroups.decode(bytes, position, read);
            _items.emplace_back(key, std::move(valueGroups));
        }
    }

protected:
    std::vector<Item> _items;
};

} // namespace ostrellibrary
