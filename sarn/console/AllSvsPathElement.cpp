#include "sarn/console/AllSvsPathElement.h"

#include "sarn/console/Console.h"
#include "sarn/console/ConsoleCallback.h"
#include "sarn/console/ConsoleLock.h"
#include "sarn/console/ConsolePath.h"
#include "sarn/console/ConsoleString.h"
#include "sarn/console/ConsoleTexts.h"
#include "sarn/console/SvValueType.h"
#include "sarn/runtime/OstInterface.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

namespace {

ConsoleCallbackKey subscriptionKey(const LocalObjectAddress& object, unsigned int deviceId)
{
    return ConsoleCallbackKey(object, deviceId, 0, 0, SvValueType::AllSvs);
}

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
    // The format text does not apply to a whole object: the callback keeps its own.
    ConsoleCallback::subscribe(*getConsole(), deviceInterface(), subscriptionKey(getAddress(), getDeviceId()),
                               name, throttled, ControlLawStringFormat());
}

void AllSvsPathElement::unsubscribe(const OstString&)
{
    getConsole()->removeSubscription(subscriptionKey(getAddress(), getDeviceId()));
}

void AllSvsPathElement::setr(const OstString&)
{
    if (ConsoleCallback* subscription =
            getConsole()->findSubscription(subscriptionKey(getAddress(), getDeviceId()))) {
        subscription->responseReceived();
    }
}

bool AllSvsPathElement::lock(const OstString& name)
{
    return ConsoleLock::take(*getConsole(), deviceInterface(), LocalSVAddress(getAddress(), 0), true, name);
}

void AllSvsPathElement::unlock(const OstString& name)
{
    getConsole()->removeLock(name);
}

} // namespace Sarn
