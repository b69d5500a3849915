#pragma once

#include <QMetaObject>

#include <stdexcept>
#include <string>

namespace Nestra {

// Base of a class with one process-wide instance: the instance registers itself on
// construction and leaves on destruction. instance() may be null; getInstance() throws
// NoSingletonInstance (by value, a std::logic_error naming the class) while none exists.
template <typename T>
class Singleton
{
public:
    class NoSingletonInstance : public std::logic_error
    {
    public:
        NoSingletonInstance()
            : std::logic_error(std::string("No instance of ") + T::staticMetaObject.className() + " exists")
        {}
    };

    static T* instance() { return _instance; }
    static T& getInstance()
    {
        if (!_instance) {
            throw NoSingletonInstance();
        }
        return *_instance;
    }

protected:
    // The derived class passes itself (its own this, so no cast runs before it is built).
    explicit Singleton(T* self)
        : m_self(self)
    {
        _instance = self;
    }
    ~Singleton()
    {
        if (_instance == m_self) {
            _instance = nullptr;
        }
    }
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    static inline T* _instance = nullptr;
    T* m_self;
};

} // namespace Nestra
