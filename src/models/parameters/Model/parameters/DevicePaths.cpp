/*
 * Splits console paths as plain text and looks up what they name in a device. POPath works on the
 * string alone, while ostObject and getSVAddress go through resolve, which lets the device's
 * console parse the path. An unknown path gives an empty result, but a known path to the wrong
 * kind of element throws.
 */
#include "Model/parameters/DevicePaths.h"

#include "sarn/console/Console.h"
#include "sarn/console/ConsolePath.h"
#include "sarn/console/ObjectPathElement.h"
#include "sarn/console/SvPathElement.h"
#include "sarn/core/InternalAddress.h"
#include "sarn/core/OstObject.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/Node.h"
#include "sarn/streams/SarnException.h"

#include <optional>
#include <type_traits>
#include <utility>

namespace Nestra {

namespace {

constexpr char SVSegment[] = "SV";

std::size_t lastSeparator(const std::string& path)
{
    // Both separators count, so a mixed path is cut at whichever comes last.
    return path.find_last_of("/\\");
}

// The address of the path's last element in the device's console, as the element type the caller
// needs; none when the console does not know the path. An element of another type throws.
template <typename Element>
auto resolve(Sarn::Device& device, const std::string& path, const char* wanted)
    -> std::optional<std::decay_t<decltype(std::declval<Element>().getAddress())>>
{
    Sarn::Console console(&device.getOstInterface(), false);
    Sarn::ConsolePath elements;
    try {
        console.parsePath(Sarn::OstString(path), elements);
    } catch (const Sarn::ConsoleException&) {
        return std::nullopt;
    }
    // The cast also gives null for a null top element, so that case ends in the same throw.
    const auto* last = dynamic_cast<const Element*>(elements.top());
    if (!last) {
        throw Sarn::SarnException("\"" + path + "\" names no " + wanted);
    }
    // Returned by value, because the console and the parsed path are destroyed on return.
    return last->getAddress();
}

} // namespace

std::string DevicePaths::split_fname(const std::string& path)
{
    const std::size_t separator = lastSeparator(path);
    // A path that ends in a separator gives an empty name.
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string DevicePaths::split_fpath(const std::string& path)
{
    const std::size_t separator = lastSeparator(path);
    return separator == std::string::npos ? path : path.substr(0, separator);
}

std::string DevicePaths::POPath(const std::string& path)
{
    std::string objectPath = split_fpath(path);
    // "\\Node\Peq\SV\Bypass" is first cut to "\\Node\Peq\SV" and here to "\\Node\Peq". A bare "SV"
    // has no parent to cut to and is kept.
    if (split_fname(objectPath) == SVSegment && lastSeparator(objectPath) != std::string::npos) {
        objectPath = split_fpath(objectPath);
    }
    return objectPath;
}

Sarn::OstObject* DevicePaths::ostObject(Sarn::Device* device, const std::string& objectPath)
{
    if (!device) {
        return nullptr;
    }
    const auto address = resolve<Sarn::ObjectPathElement>(*device, objectPath, "processing object");
    // The object belongs to the device's node, so the pointer must not be kept longer than the
    // node lives.
    return address ? &device->getNode().findObject(*address, Sarn::InternalAddress()) : nullptr;
}

Sarn::LocalSVAddress DevicePaths::getSVAddress(Sarn::Device* device, const Sarn::OstString& svPath)
{
    if (!device) {
        return Sarn::LocalSVAddress();
    }
    return resolve<Sarn::SvPathElement>(*device, svPath, "state variable").value_or(Sarn::LocalSVAddress());
}

} // namespace Nestra
