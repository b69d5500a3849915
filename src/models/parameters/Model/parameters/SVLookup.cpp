#include "Model/parameters/SVLookup.h"

#include "Model/parameters/DeviceSV.h"
#include "sarn/console/Console.h"
#include "sarn/console/ConsolePath.h"
#include "sarn/console/ObjectPathElement.h"
#include "sarn/console/SvPathElement.h"
#include "sarn/core/InternalAddress.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/SVBase.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/Node.h"
#include "sarn/streams/SarnException.h"

#include <array>
#include <optional>
#include <type_traits>
#include <utility>

namespace Nestra {

namespace {

constexpr char SVSegment[] = "SV";
constexpr char SVInfix[] = "\\SV\\";

std::size_t lastSeparator(const std::string& path)
{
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
    const auto* last = dynamic_cast<const Element*>(elements.top());
    if (!last) {
        throw Sarn::SarnException("\"" + path + "\" names no " + wanted);
    }
    return last->getAddress();
}

} // namespace

// --- the observer of one processing object ---------------------------------------------------

SVLookup::ProcessingObject::ProcessingObject(SVLookup& owner, Sarn::OstString objectPath)
    : m_owner(&owner)
    , m_objectPath(std::move(objectPath))
{}

SVLookup::ProcessingObject::~ProcessingObject() = default;

void SVLookup::ProcessingObject::onSvChange(Sarn::OstObject&, Sarn::SVBase& sv, bool changed,
                                            const Sarn::GlobalAddress&)
{
    // A proxy passes unchanged values over: a loudspeaker's meters arrive many times a second,
    // most of them as they were.
    if (!changed) {
        return;
    }
    auto route = m_routes.find(&sv);
    if (route == m_routes.end()) {
        route = m_routes.emplace(&sv, m_owner->proxy(m_objectPath + SVInfix + sv.getName())).first;
    }
    if (DeviceSV* target = route->second) {
        target->onProxySVChanged(sv, changed);
    }
}

// --- the lookup -----------------------------------------------------------------------------

SVLookup::SVLookup() = default;

SVLookup::~SVLookup()
{
    // Each observer still registered leaves its object as it goes.
    m_observers.clear();
}

void SVLookup::addProperty(DeviceSV& proxy, const char* path)
{
    const std::string key = path ? path : "";
    proxy.setTags(key.c_str(), split_fname(key).c_str());
    proxy.setOutlet(m_outlet);
    m_proxies[key] = &proxy;
    for (auto& entry : m_observers) {
        entry.second->forgetRoutes();
    }
}

void SVLookup::setOutlet(IValueOutlet* outlet)
{
    m_outlet = outlet;
    for (const auto& entry : m_proxies) {
        entry.second->setOutlet(outlet);
    }
}

void SVLookup::setDevice(Sarn::Device* device, bool keepValue)
{
    // A snapshot: what a proxy sets off while it binds may register proxies.
    const std::map<Sarn::OstString, DeviceSV*> proxies = m_proxies;
    for (const auto& entry : proxies) {
        entry.second->setDevice(device, keepValue);
    }
    if (device != m_device) {
        dropObservers();
        m_device = device;
    }
    if (!m_device) {
        return;
    }
    // One observer per processing object of a registered proxy; those observed already keep
    // theirs, and the objects of proxies registered since the last binding get one.
    for (const auto& entry : proxies) {
        const Sarn::OstString objectPath = POPath(entry.second->path());
        if (m_observers.count(objectPath)) {
            continue;
        }
        Sarn::OstObject* object = nullptr;
        try {
            object = ostObject(m_device, objectPath);
        } catch (const Sarn::SarnException&) {
            // Not an object: its proxies stay unbound, and nothing is observed for them.
        }
        if (!object) {
            continue;
        }
        auto observer = std::make_unique<ProcessingObject>(*this, objectPath);
        object->addCallback(observer.get());
        m_observers.emplace(objectPath, std::move(observer));
    }
}

void SVLookup::dropObservers()
{
    for (auto& entry : m_observers) {
        ProcessingObject& observer = *entry.second;
        if (Sarn::OstObject* object = observer.getObject()) {
            object->removeCallback(&observer);
        }
    }
    m_observers.clear();
}

DeviceSV* SVLookup::proxy(const Sarn::OstString& path) const
{
    const auto found = m_proxies.find(path);
    return found == m_proxies.end() ? nullptr : found->second;
}

std::vector<Sarn::OstString> SVLookup::observedObjects() const
{
    std::vector<Sarn::OstString> paths;
    paths.reserve(m_observers.size());
    for (const auto& entry : m_observers) {
        paths.push_back(entry.first);
    }
    return paths;
}

void SVLookup::announceValues() const
{
    // A snapshot: a listener may register proxies.
    const std::map<Sarn::OstString, DeviceSV*> proxies = m_proxies;
    for (const auto& entry : proxies) {
        entry.second->announceValue();
    }
}

QStringList SVLookup::allSendableSVPaths() const
{
    static const std::array<const char*, 5> notSent = {"Output Meters", "InputGain", "IoNexa",
                                                       "WiFiProvisioning", "LocateSweep"};
    QStringList paths;
    for (const auto& entry : m_proxies) {
        const std::string& path = entry.second->path();
        bool sent = true;
        for (const char* word : notSent) {
            sent = sent && path.find(word) == std::string::npos;
        }
        if (sent) {
            paths.append(QString::fromStdString(path));
        }
    }
    return paths;
}

std::string SVLookup::svValue(const std::string& path) const
{
    const DeviceSV* registered = proxy(path);
    return registered ? std::string(registered->getValueAsStdString()) : std::string();
}

std::string SVLookup::split_fname(const std::string& path)
{
    const std::size_t separator = lastSeparator(path);
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string SVLookup::split_fpath(const std::string& path)
{
    const std::size_t separator = lastSeparator(path);
    return separator == std::string::npos ? path : path.substr(0, separator);
}

std::string SVLookup::POPath(const std::string& path)
{
    std::string objectPath = split_fpath(path);
    if (split_fname(objectPath) == SVSegment && lastSeparator(objectPath) != std::string::npos) {
        objectPath = split_fpath(objectPath);
    }
    return objectPath;
}

Sarn::OstObject* SVLookup::ostObject(Sarn::Device* device, const std::string& objectPath)
{
    if (!device) {
        return nullptr;
    }
    const auto address = resolve<Sarn::ObjectPathElement>(*device, objectPath, "processing object");
    return address ? &device->getNode().findObject(*address, Sarn::InternalAddress()) : nullptr;
}

Sarn::LocalSVAddress SVLookup::getSVAddress(Sarn::Device* device, const Sarn::OstString& svPath)
{
    if (!device) {
        return Sarn::LocalSVAddress();
    }
    return resolve<Sarn::SvPathElement>(*device, svPath, "state variable").value_or(Sarn::LocalSVAddress());
}

} // namespace Nestra
