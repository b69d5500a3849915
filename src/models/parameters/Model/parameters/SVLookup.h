#pragma once

#include "sarn/core/LocalSVAddress.h"
#include "sarn/core/ObjectCallback.h"
#include "sarn/streams/OstString.h"

#include <QStringList>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace Sarn {
class Device;
class GlobalAddress;
class OstObject;
class SVBase;
} // namespace Sarn

namespace Nestra {

class IValueOutlet;

class DeviceSV;

// One loudspeaker's registry of state-variable proxies by console path. It binds them all to
// the loudspeaker's framework device in one step and keeps exactly one observer on every
// processing object that holds a registered variable; the observer hands each change of that
// object's variables to the proxy of the variable's path. It also names the paths a full
// transfer of the loudspeaker's settings sends.
//
// Console paths: separators "\" or "/"; a variable's path is its processing object's path,
// "\SV\" and the variable's name ("\\Node\Peq\SV\Bypass"). The proxies are not owned; the
// observers are. GUI thread only.
class SVLookup
{
public:
    // The observer of one processing object of the bound device.
    class ProcessingObject : public Sarn::ObjectCallback
    {
    public:
        ProcessingObject(SVLookup& owner, Sarn::OstString objectPath);
        ~ProcessingObject() override;

        // Passes the change to the proxy registered under objectPath + "\SV\" + the variable's
        // name; changes of other variables, and writes that left the value as it was, are
        // ignored.
        void onSvChange(Sarn::OstObject& object, Sarn::SVBase& sv, bool changed,
                        const Sarn::GlobalAddress& caller) override;

        const Sarn::OstString& objectPath() const { return m_objectPath; }
        // Forgets which proxy each variable goes to (the registered proxies changed).
        void forgetRoutes() { m_routes.clear(); }

    private:
        SVLookup* m_owner;
        Sarn::OstString m_objectPath;
        // The proxy of each variable of the object heard so far (null for one without): meters
        // change many times a second, and the path need not be built and looked up each time.
        std::unordered_map<const Sarn::SVBase*, DeviceSV*> m_routes;
    };

    SVLookup();
    // Destroys the observers (each leaves its object); the proxies are not touched.
    ~SVLookup();

    SVLookup(const SVLookup&) = delete;
    SVLookup& operator=(const SVLookup&) = delete;

    // Registers the proxy under the path (replacing an earlier one), hands it the lookup's
    // outlet and tags it with the path and the path's last segment as its name, unless it has
    // both already. It is bound at the next setDevice.
    void addProperty(DeviceSV& proxy, const char* path);
    // Where the registered proxies, present and future, send their changes (not owned).
    void setOutlet(IValueOutlet* outlet);
    // Rebinds every proxy (with keepValue, each carries its position over), also when the
    // device is the same. A different device also moves the observers: those of the old device
    // are removed and destroyed, and each processing object of a registered proxy gets one
    // observer on the new device.
    void setDevice(Sarn::Device* device, bool keepValue);
    Sarn::Device* device() const { return m_device; }

    // The registered proxy of the path, or null.
    DeviceSV* proxy(const Sarn::OstString& path) const;
    // The processing-object paths observed now, in order.
    std::vector<Sarn::OstString> observedObjects() const;

    // The registered paths, in path order, without those of meters, input gains, I/O devices,
    // the Wi-Fi set-up and the locate tone ("Output Meters", "InputGain", "IoNexa",
    // "WiFiProvisioning", "LocateSweep"; letter case mattering).
    QStringList allSendableSVPaths() const;
    // Every registered proxy tells its listeners the value it holds (DeviceSV::announceValue).
    void announceValues() const;
    // The value text of the proxy registered under the path, or empty.
    std::string svValue(const std::string& path) const;

private:
    void dropObservers();

    Sarn::Device* m_device = nullptr;
    IValueOutlet* m_outlet = nullptr;
    std::map<Sarn::OstString, DeviceSV*> m_proxies;
    std::map<Sarn::OstString, std::unique_ptr<ProcessingObject>> m_observers;
};

} // namespace Nestra
