#pragma once

#include <chrono>

namespace OmbrelTest {

// How many times longer a test waits for what it expects before it gives up. The sanitizers'
// instrumentation makes every program several times slower, and a loaded machine slows it
// further; only the points where a test gives up scale with it. What a case asserts about
// order, counts and processor time does not.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int PatienceFactor = 5;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr int PatienceFactor = 5;
#else
constexpr int PatienceFactor = 1;
#endif
#else
constexpr int PatienceFactor = 1;
#endif

constexpr int patientMs(int ms)
{
    return ms * PatienceFactor;
}

template <typename Rep, typename Period>
constexpr std::chrono::duration<Rep, Period> patient(std::chrono::duration<Rep, Period> wait)
{
    return wait * PatienceFactor;
}

} // namespace OmbrelTest
