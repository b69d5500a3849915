#include "sarn/console/AtPathElement.h"

#include "sarn/console/Console.h"
#include "sarn/console/ConsoleCallback.h"
#include "sarn/console/ConsolePath.h"
#include "sarn/core/OstInterface.h"

#include <memory>

namespace Sarn {

namespace {

ConsoleCallbackKey subscriptionKey(const LocalAttributeAddress& attribute, unsigned int deviceId)
{
    return ConsoleCallbackKey(attribute.getObjectAddress(), deviceId, 0, attribute.attributeId,
                              SvValueType::Sv);
}

} // namespace

void AtPathElement::init(const LocalAttributeAddress& address, ConsolePathElement* parent, Console* console,
                         unsigned int deviceId)
{
    ConsolePathElement::init(parent, console, deviceId);
    initAddressed(address, deviceInterface().getAttributeName(address, consoleAddress()), parent, console,
                  deviceId);
}

void AtPathElement::addToPath(ConsolePath& path) const
{
    path.addAttribute(getDeviceId(), getAddress());
}

void AtPathElement::getValue(const OstString&, bool, OstString& out, const OstString&)
{
    const OstString value = deviceInterface().getAttributeValueAsString(getAddress(), consoleAddress());
    out += quote();
    out += value;
    out += quote();
}

bool AtPathElement::setValue(const OstString& value)
{
    deviceInterface().setAttributeValueFromString(getAddress(), value, consoleAddress());
    return true;
}

void AtPathElement::subscribe(const OstString& name, bool throttled, const OstString&)
{
    Console& console = *getConsole();
    const ConsoleCallbackKey key = subscriptionKey(getAddress(), getDeviceId());
    if (console.findSubscription(key) != nullptr) {
        return;
    }
    auto callback =
        std::make_unique<ConsoleCallback>(console, name, getAddress().getObjectAddress(), getDeviceId(),
                                          getAddress().attributeId, throttled, true, false);
    // Registered first: a refused registration leaves no subscription behind.
    deviceInterface().addPOCallback(getAddress().getObjectAddress(), callback.get(), consoleAddress());
    console.addSubscription(key, std::move(callback));
}

void AtPathElement::unsubscribe(const OstString&)
{
    getConsole()->removeSubscription(subscriptionKey(getAddress(), getDeviceId()));
}

} // namespace Sarn
