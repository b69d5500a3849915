#pragma once

namespace Sarn {
class Device;
}

namespace Nestra {

// Told when a framework device is about to be deleted, so that a model holding a reference
// to it can let go of it first.
class DeviceDeletionSink
{
public:
    virtual ~DeviceDeletionSink() = default;

    virtual void onDeviceDeleting(Sarn::Device* device) = 0;
};

} // namespace Nestra
