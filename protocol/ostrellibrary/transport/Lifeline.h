#pragma once

#include <memory>
#include <utility>

namespace ostrellibrary {

// Tells the completion of an asynchronous operation, or the code after a call into a sink,
// whether the object that started it still exists. The object holds a Lifeline as a member; a
// completion wrapped by guard does nothing once the object is gone. Used on one thread only.
class Lifeline
{
public:
    using Token = std::weak_ptr<void>;

    Lifeline() = default;
    Lifeline(const Lifeline&) = delete;
    Lifeline& operator=(const Lifeline&) = delete;

    Token token() const { return _alive; }
    static bool isAlive(const Token& token) { return !token.expired(); }

    // handler, called only while the object lives.
    template <class Handler>
    auto guard(Handler handler) const
    {
        return [token = token(), handler = std::move(handler)](auto&&... arguments) mutable {
            if (!token.expired()) {
                handler(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

private:
    std::shared_ptr<char> _alive = std::make_shared<char>(0);
};

} // namespace ostrellibrary
