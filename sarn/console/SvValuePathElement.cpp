#include "sarn/console/SvValuePathElement.h"

#include "sarn/console/Console.h"
#include "sarn/console/ConsoleCallback.h"
#include "sarn/console/ConsolePath.h"
#include "sarn/console/ConsoleTexts.h"
#include "sarn/console/SvViewText.h"
#include "sarn/core/OstTypeFactoryBase.h"
#include "sarn/core/SVBase.h"
#include "sarn/core/ValueText.h"
#include "sarn/runtime/OstInterface.h"

namespace Sarn {

namespace {

// The values of one state variable read through the device's interface, for SvViewText.
class InterfaceReads
{
public:
    InterfaceReads(OstInterface& device, const LocalSVAddress& sv, const GlobalAddress& caller,
                   const ControlLawStringFormat& format)
        : m_device(device)
        , m_sv(sv)
        , m_caller(caller)
        , m_format(format)
    {}

    OstString display() const { return m_device.getSVValueAsString(m_sv, m_caller, m_format); }
    double units() const { return m_device.getSVValueAsUnits(m_sv, m_caller); }
    double normalized() const { return m_device.getSVValueAsNormalized(m_sv, m_caller); }
    OstValue raw() const { return m_device.getSVValueAsOstValue(m_sv, m_caller); }

private:
    OstInterface& m_device;
    const LocalSVAddress& m_sv;
    const GlobalAddress& m_caller;
    const ControlLawStringFormat& m_format;
};

double number(const OstString& text)
{
    double value = 0.0;
    fromString(value, text);
    return value;
}

int steps(const OstString& text)
{
    int value = 0;
    fromString(value, text);
    return value;
}

// The views that follow the value and so have an asynchronous read and a notification line.
bool followsValue(SvValueType view)
{
    return view <= SvValueType::All;
}

} // namespace

void SvValuePathElement::init(const LocalSVAddress& address, SvValueType type, ConsolePathElement* parent,
                              Console* console, unsigned int deviceId)
{
    m_type = type;
    initAddressed(address, svValueTypeToken(type), parent, console, deviceId);
}

void SvValuePathElement::addToPath(ConsolePath& path) const
{
    path.addSVValue(getDeviceId(), getAddress(), m_type);
}

void SvValuePathElement::getValue(const OstString& name, bool async, OstString& out, const OstString& format)
{
    // The all-SVs views (and the state variable itself) have no single value to read.
    if (m_type == SvValueType::Sv || isAllSvsValueType(m_type)) {
        return;
    }
    const ControlLawStringFormat display = displayFormat(format);
    if (async) {
        if (followsValue(m_type)) {
            ConsoleCallback::readAsync(*getConsole(), deviceInterface(), key(), name, display);
        }
        return;
    }

    OstInterface& device = deviceInterface();
    const GlobalAddress& user = consoleAddress();
    const LocalSVAddress& sv = getAddress();
    OstString value;
    switch (m_type) {
    case SvValueType::Min:
    case SvValueType::Max: {
        const OstValue limit = device.getSVAttributeAsOstValue(sv, OstString(svValueTypeToken(m_type)), user);
        value = device.getSVStringFromOstValue(sv, limit, user, displayFormat());
        break;
    }
    case SvValueType::Enabled:
        value = SvViewText::truthText(device.isSVEnabled(sv, user));
        break;
    case SvValueType::Sensor:
        value = SvViewText::truthText(device.isSVSensor(sv, user));
        break;
    case SvValueType::Step:
        break;
    case SvValueType::Type:
        value = getDataTypeName(device.getSVValueAsOstValue(sv, user).getOstDataType());
        break;
    default: {
        InterfaceReads reads(device, sv, user, display);
        SvViewText::appendQuoted(m_type, reads, quote(), out);
        return;
    }
    }
    out += quote();
    out += value;
    out += quote();
}

bool SvValuePathElement::setValue(const OstString& value)
{
    OstInterface& device = deviceInterface();
    const GlobalAddress& user = consoleAddress();
    const LocalSVAddress& sv = getAddress();
    switch (m_type) {
    case SvValueType::Display:
        device.setSVValueFromString(sv, value, user);
        return true;
    case SvValueType::Units:
        device.setSVValueFromUnits(sv, number(value), user);
        return true;
    case SvValueType::Percent:
        device.setSVValueFromNormalized(sv, number(value) / 100.0, user);
        return true;
    case SvValueType::Raw: {
        OstValue raw = device.getSVValueAsOstValue(sv, user);
        raw.fromString(value);
        device.setSVValueFromOstValue(sv, raw, user);
        return true;
    }
    case SvValueType::Min:
    case SvValueType::Max:
        device.setSVAttributeFromOstValue(sv, m_type == SvValueType::Min ? 2 : 3,
                                          device.getSVOstValueFromString(sv, value, user), user);
        return true;
    case SvValueType::Enabled:
        device.setSVEnabled(sv, value == ConsoleTexts::TRUE_TEXT, user);
        return true;
    case SvValueType::Step:
        device.bumpSVFromSteps(sv, steps(value), user);
        return false;
    case SvValueType::Type:
    case SvValueType::Sensor:
        return false;
    default:
        // "*", the state variable itself and the all-SVs views take no value.
        return true;
    }
}

void SvValuePathElement::setr(const OstString&)
{
    if (ConsoleCallback* subscription = getConsole()->findSubscription(key())) {
        subscription->responseReceived();
    }
}

bool SvValuePathElement::bumpValue(const OstString& amount)
{
    OstInterface& device = deviceInterface();
    const GlobalAddress& user = consoleAddress();
    const LocalSVAddress& sv = getAddress();
    switch (m_type) {
    case SvValueType::Display:
        device.bumpSVValueFromString(sv, amount, user);
        return true;
    case SvValueType::Units:
        device.bumpSVValueFromUnits(sv, number(amount), user);
        return true;
    case SvValueType::Percent:
        device.bumpSVValueFromNormalized(sv, number(amount) / 100.0, user);
        return true;
    case SvValueType::Step:
        device.bumpSVFromSteps(sv, steps(amount), user);
        return false;
    default:
        return false;
    }
}

void SvValuePathElement::subscribe(const OstString& name, bool throttled, const OstString& format)
{
    // The limits show under the console's format whatever the text, as their reads do.
    const bool limit = m_type == SvValueType::Min || m_type == SvValueType::Max;
    ConsoleCallback::subscribe(*getConsole(), deviceInterface(), key(), name, throttled,
                               displayFormat(limit ? OstString() : format));
}

void SvValuePathElement::unsubscribe(const OstString&)
{
    getConsole()->removeSubscription(key());
}

ConsoleCallbackKey SvValuePathElement::key() const
{
    return ConsoleCallbackKey(getAddress().getObjectAddress(), getDeviceId(), getAddress().svId, 0, m_type);
}

} // namespace Sarn
