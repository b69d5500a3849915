#include "ostrel3/transport/ThreadName.h"

#if defined(__linux__) || defined(__APPLE__)
#include <pthread.h>
#endif

namespace Ostrel3 {

namespace {
constexpr std::size_t MaxNameBytes = 15;
}

void NameCurrentThread(const std::string& name)
{
#if defined(__linux__)
    pthread_setname_np(pthread_self(), name.substr(0, MaxNameBytes).c_str());
#elif defined(__APPLE__)
    pthread_setname_np(name.substr(0, MaxNameBytes).c_str());
#else
    static_cast<void>(name);
#endif
}

std::string CurrentThreadName()
{
#if defined(__linux__) || defined(__APPLE__)
    char name[MaxNameBytes + 1] = {};
    if (pthread_getname_np(pthread_self(), name, sizeof name) == 0) {
        return name;
    }
#endif
    return std::string();
}

} // namespace Ostrel3
