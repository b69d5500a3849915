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
    Singleton() { _instance = static_cast<T*>(this); }
    ~Singleton()
    {
        if (_instance == static_cast<T*>(this)) {
            _instance = nullptr;
        }
    }
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    static inline T* _instance = nullptr;
};

} // namespace Nestra
