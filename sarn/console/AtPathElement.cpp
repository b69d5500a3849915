#include "sarn/console/AtPathElement.h"

#include "sarn/console/Console.h"
#include "sarn/console/ConsoleCallback.h"
#include "sarn/console/ConsolePath.h"
#include "sarn/runtime/OstInterface.h"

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

void AtPathElement::init(const LocalAttributeAddress& address, const OstString& name,
                         ConsolePathElement* parent, Console* console, unsigned int deviceId)
{
    initAddressed(address, name, parent, console, deviceId);
}

void AtPathElement::addToPath(ConsolePath& path) const
{
    // The copy keeps the name: moving the scope never depends on reading the object again.
    path.addAttribute(getDeviceId(), getAddress(), getName());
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
    ConsoleCallback::subscribeAttribute(*getConsole(), deviceInterface(),
                                        subscriptionKey(getAddress(), getDeviceId()), name, throttled);
}

void AtPathElement::unsubscribe(const OstString&)
{
    getConsole()->removeSubscription(subscriptionKey(getAddress(), getDeviceId()));
}

void AtPathElement::setr(const OstString&)
{
    if (ConsoleCallback* subscription =
            getConsole()->findSubscription(subscriptionKey(getAddress(), getDeviceId()))) {
        subscription->responseReceived();
    }
}

} // namespace Sarn
