#include "sarn/console/SvPathElement.h"

#include "sarn/console/Console.h"
#include "sarn/console/ConsoleCallback.h"
#include "sarn/console/ConsoleLock.h"
#include "sarn/console/ConsolePath.h"
#include "sarn/console/ConsoleString.h"
#include "sarn/console/ConsoleTexts.h"
#include "sarn/console/SvViewText.h"
#include "sarn/core/OstTypeFactoryBase.h"
#include "sarn/core/SVBase.h"
#include "sarn/runtime/OstInterface.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

void SvPathElement::init(const LocalSVAddress& address, const OstString& name, ConsolePathElement* parent,
                         Console* console, unsigned int deviceId)
{
    initAddressed(address, name, parent, console, deviceId);
}

void SvPathElement::addToPath(ConsolePath& path) const
{
    path.addSV(getDeviceId(), getAddress(), getName());
}

void SvPathElement::getValue(const OstString& name, bool async, OstString& out, const OstString& format)
{
    const ControlLawStringFormat display = displayFormat(format);
    if (async) {
        ConsoleCallback::readAsync(*getConsole(), deviceInterface(), key(), name, display);
        return;
    }
    const OstString text = deviceInterface().getSVValueAsString(getAddress(), consoleAddress(), display);
    out += quote();
    out += text;
    out += quote();
}

bool SvPathElement::setValue(const OstString& value)
{
    deviceInterface().setSVValueFromString(getAddress(), value, consoleAddress());
    return true;
}

void SvPathElement::setr(const OstString&)
{
    if (ConsoleCallback* subscription = getConsole()->findSubscription(key())) {
        subscription->responseReceived();
    }
}

bool SvPathElement::bumpValue(const OstString& amount)
{
    deviceInterface().bumpSVValueFromString(getAddress(), amount, consoleAddress());
    return true;
}

void SvPathElement::subscribe(const OstString& name, bool throttled, const OstString& format)
{
    ConsoleCallback::subscribe(*getConsole(), deviceInterface(), key(), name, throttled,
                               displayFormat(format));
}

void SvPathElement::unsubscribe(const OstString&)
{
    getConsole()->removeSubscription(key());
}

bool SvPathElement::lock(const OstString& name)
{
    return ConsoleLock::take(*getConsole(), deviceInterface(), getAddress(), false, name);
}

void SvPathElement::unlock(const OstString& name)
{
    getConsole()->removeLock(name);
}

void SvPathElement::getChild(const ConsoleString& token, ConsolePath& path)
{
    const OstString& name = childName(token);
    if (const auto view = svValueTypeBelowSv(name)) {
        path.addSVValue(getDeviceId(), getAddress(), *view);
    } else if (name == ConsoleTexts::AT) {
        path.addSVAttributes(getDeviceId(), getAddress());
    } else if (name == ConsoleTexts::EN) {
        path.addEnums(getDeviceId(), getAddress());
    } else {
        throw ConsoleException("Error");
    }
}

void SvPathElement::listChildren(std::vector<OstString>& names, std::vector<OstString>& values)
{
    listParent(names, values);
    OstInterface& device = deviceInterface();
    const GlobalAddress& user = consoleAddress();
    const LocalSVAddress& sv = getAddress();
    const ControlLawStringFormat format = displayFormat();
    const auto line = [&](const char* name, const OstString& value) {
        names.emplace_back(name);
        values.push_back(value);
    };

    const OstString display = device.getSVValueAsString(sv, user, format);
    OstString units;
    SvViewText::appendStreamUnits(device.getSVValueAsUnits(sv, user), units);
    OstString percent;
    SvViewText::appendStreamPercent(device.getSVValueAsNormalized(sv, user), percent);
    const OstValue raw = device.getSVValueAsOstValue(sv, user);
    const OstString rawText = raw.toString();
    const auto limit = [&](const char* attribute) {
        return device.getSVStringFromOstValue(sv, device.getSVAttributeAsOstValue(sv, attribute, user), user,
                                              format);
    };

    line(ConsoleTexts::DISPLAY, display);
    line(ConsoleTexts::UNITS, units);
    line(ConsoleTexts::PERCENT, percent);
    line(ConsoleTexts::RAW, rawText);
    line(ConsoleTexts::ALL, display + " " + units + " " + percent + " " + rawText);
    line(SVBase::ATTRIBUTE_NAME_MIN, limit(SVBase::ATTRIBUTE_NAME_MIN));
    line(SVBase::ATTRIBUTE_NAME_MAX, limit(SVBase::ATTRIBUTE_NAME_MAX));
    line(ConsoleTexts::SENSOR, SvViewText::truthText(device.isSVSensor(sv, user)));
    line(ConsoleTexts::ENABLED, SvViewText::truthText(device.isSVEnabled(sv, user)));
    line(ConsoleTexts::TYPE, getDataTypeName(raw.getOstDataType()));
    line(ConsoleTexts::AT, OstString());
    line(ConsoleTexts::EN, OstString());
}

ConsoleCallbackKey SvPathElement::key() const
{
    return ConsoleCallbackKey(getAddress().getObjectAddress(), getDeviceId(), getAddress().svId, 0,
                              SvValueType::Sv);
}

} // namespace Sarn
