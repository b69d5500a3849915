#pragma once

#include "ostrellibrary/values/WireFields.h"

#include <memory>

namespace ostrellibrary {

// A record made of fixed wire fields. Derived names the concrete record (for clone), Base is the
// record family it belongs to.
template <class Derived, class Base, class... Fields>
class FieldRecord : public Base
{
public:
    void encode(ByteVector& out) const override { _fields.encode(out); }
    void decode(const ByteVector& bytes, std::size_t& position) override { _fields.decode(bytes, position); }
    std::size_t getSize() const override { return _fields.getSize(); }

    // A new copy, owned by the caller.
    std::unique_ptr<Derived> clone() const
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    explicit FieldRecord(Fields... values)
        : _fields{std::tuple<Fields...>(std::move(values)...)}
    {}
    template <std::size_t I>
    const auto& field() const
    {
        return std::get<I>(_fields.values);
    }

private:
    WireFields<Fields...> _fields;
};

} // namespace ostrellibrary
