#include "Model/parameters/SVLookup.h"

#include "Model/parameters/DevicePaths.h"
#include "Model/parameters/DeviceSV.h"
#include "sarn/core/InternalAddress.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/SVBase.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/Node.h"
#include "sarn/streams/SarnException.h"

#include <array>
#include <utility>

namespace Nestra {

namespace {

constexpr char SVInfix[] = "\\SV\\";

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
    proxy.setTags(key.c_str(), DevicePaths::split_fname(key).c_str());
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
        const Sarn::OstString objectPath = DevicePaths::POPath(entry.second->path());
        if (m_observers.count(objectPath)) {
            continue;
        }
        Sarn::OstObject* object = nullptr;
        try {
            object = DevicePaths::ostObject(m_device, objectPath);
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

} // namespace Nestra
