#pragma once

#include "sarn/core/LocalSVAddress.h"
#include "sarn/streams/OstString.h"

#include <string>

namespace Sarn {
class Device;
class OstObject;
} // namespace Sarn

namespace Nestra {

// Console paths of a loudspeaker's framework device ("\\Node\Peq\SV\Bypass"): their parts, and
// what they name in a device.
class DevicePaths
{
public:
    DevicePaths() = delete;

    // The text after the last "/" or "\" (all of it without one).
    static std::string split_fname(const std::string& path);
    // The text before the last "/" or "\" (all of it without one).
    static std::string split_fpath(const std::string& path);
    // The processing-object path of a variable's path: the last segment goes, and then a last
    // segment "SV" too.
    static std::string POPath(const std::string& path);
    // The processing object at the path in the device; null when the console does not know the
    // path. A path that names something else than a processing object throws a
    // Sarn::SarnException naming the path.
    static Sarn::OstObject* ostObject(Sarn::Device* device, const std::string& objectPath);
    // The address of the variable at the path in the device; the empty address when the
    // console does not know the path. A path that names something else than a state variable
    // throws a Sarn::SarnException naming the path.
    static Sarn::LocalSVAddress getSVAddress(Sarn::Device* device, const Sarn::OstString& svPath);
};

} // namespace Nestra
