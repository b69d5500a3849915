#include "sarn/console/AllSvsPathElement.h"

#include "sarn/console/Console.h"
#include "sarn/console/ConsoleAddress.h"
#include "sarn/console/ConsoleCallback.h"
#include "sarn/console/ConsoleLock.h"
#include "sarn/console/ConsolePath.h"
#include "sarn/console/ConsoleString.h"
#include "sarn/console/ConsoleTexts.h"
#include "sarn/console/SvValueType.h"
#include "sarn/core/OstInterface.h"
#include "sarn/core/SarnException.h"

#include <memory>

namespace Sarn {

namespace {

ConsoleCallbackKey subscriptionKey(const LocalObjectAddress& object, unsigned int deviceId)
{
    return ConsoleCallbackKey(object, deviceId, 0, 0, SvValueType::AllSvs);
}

// The SV id that stands for every state variable of an object in a lock check.
constexpr unsigned short EVERY_SV = 65535;

} // namespace

void AllSvsPathElement::init(const LocalObjectAddress& address, ConsolePathElement* parent, Console* console,
                             unsigned int deviceId)
{
    initAddressed(address, OstString(ConsoleTexts::ALL), parent, console, deviceId);
}

void AllSvsPathElement::addToPath(ConsolePath& path) const
{
    path.addAllSVs(getDeviceId(), getAddress());
}

void AllSvsPathElement::getChild(const ConsoleString& token, ConsolePath& path)
{
    const std::optional<SvValueType> view = svValueTypeBelowAllSvs(childName(token));
    if (!view) {
        throw ConsoleException("Child not found");
    }
    path.addSVValue(getDeviceId(), LocalSVAddress(getAddress(), 0), *view);
}

void AllSvsPathElement::listChildren(std::vector<OstString>& names, std::vector<OstString>& values)
{
    listParent(names, values);
    for (const SvValueType view :
         {SvValueType::AllSvsDisplay, SvValueType::AllSvsUnits, SvValueType::AllSvsPercent,
          SvValueType::AllSvsRaw, SvValueType::AllSvsAll}) {
        names.emplace_back(svValueTypeToken(view));
        values.emplace_back();
    }
}

void AllSvsPathElement::subscribe(const OstString& name, bool throttled, const OstString&)
{
    Console& console = *getConsole();
    const ConsoleCallbackKey key = subscriptionKey(getAddress(), getDeviceId());
    if (console.findSubscription(key) != nullptr) {
        return;
    }
    // The callback keeps its own format: the format text does not apply to a whole object.
    auto callback = std::make_unique<ConsoleCallback>(console, name, getAddress(), getDeviceId(), 0,
                                                      SvValueType::AllSvs, throttled, true, false, true);
    // Registered first: a refused registration leaves no subscription behind.
    deviceInterface().addPOCallback(getAddress(), callback.get(), consoleAddress());
    console.addSubscription(key, std::move(callback));
}

void AllSvsPathElement::unsubscribe(const OstString&)
{
    getConsole()->removeSubscription(subscriptionKey(getAddress(), getDeviceId()));
}

bool AllSvsPathElement::lock(const OstString& name)
{
    Console& console = *getConsole();
    OstInterface& device = deviceInterface();
    if (!device.canSVBeLocked(LocalSVAddress(getAddress(), EVERY_SV), consoleAddress())) {
        return false;
    }
    auto lock = std::make_unique<ConsoleLock>(0, true, console, console.getAddress(), name);
    device.addPOCallback(getAddress(), lock.get(), consoleAddress());
    console.addLock(std::move(lock));
    return true;
}

void AllSvsPathElement::unlock(const OstString& name)
{
    getConsole()->removeLock(name);
}

} // namespace Sarn
