#pragma once

#include <type_traits>
#include <utility>

namespace Ostrel3 {

// A reference to a callable that takes a parameter's name and value (zero-terminated texts
// that stay valid while the message is unchanged). Holds nothing: the callable must outlive it.
class ParameterVisitor
{
public:
    template <typename Callable,
              typename = std::enable_if_t<!std::is_same<std::decay_t<Callable>, ParameterVisitor>::value>>
    ParameterVisitor(Callable&& callable) // NOLINT: converts implicitly, like a function reference
        : m_callable(const_cast<void*>(static_cast<const void*>(&callable)))
        , m_call([](void* target, const char* name, const char* value) {
            (*static_cast<std::remove_reference_t<Callable>*>(target))(name, value);
        })
    {}

    void operator()(const char* name, const char* value) const { m_call(m_callable, name, value); }

private:
    void* m_callable;
    void (*m_call)(void*, const char*, const char*);
};

} // namespace Ostrel3
