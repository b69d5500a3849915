#pragma once

#include <cstdint>

namespace Ostrel3 {

// Receives the reports of firmware upload jobs: each job's progress and its end. Called on
// the thread that handles the job's event (a transport I/O thread or the caller of Stop);
// an implementation must return promptly and must not wait for other threads.
class IFWUPDTEventSink
{
public:
    virtual ~IFWUPDTEventSink() = default;

    // The share of the image that the device has acknowledged, 0.0 to 1.0.
    virtual void Progress(std::uint32_t deviceID, double fraction) = 0;
    // The job of the device has ended; ok only when the device acknowledged the whole image.
    virtual void Completed(std::uint32_t deviceID, bool ok) = 0;
};

} // namespace Ostrel3
