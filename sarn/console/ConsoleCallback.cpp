#include "sarn/console/ConsoleCallback.h"

#include "sarn/console/Console.h"
#include "sarn/console/ConsoleAddress.h"
#include "sarn/console/ConsoleTexts.h"
#include "sarn/console/SvViewText.h"
#include "sarn/core/AttributeBase.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/SVBase.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/OstInterface.h"

#include <memory>
#include <vector>

namespace Sarn {

namespace {

// The ids of a state variable's limits among its attributes.
constexpr unsigned short MIN_ATTRIBUTE = 2;
constexpr unsigned short MAX_ATTRIBUTE = 3;

// The values of one state variable as the console's user reads them, for SvViewText.
class SvReads
{
public:
    SvReads(SVBase& sv, const GlobalAddress& caller, const ControlLawStringFormat& format)
        : m_sv(sv)
        , m_caller(caller)
        , m_format(format)
    {}

    OstString display() const { return m_sv.getValueAsString(m_caller, m_format, false); }
    double units() const { return m_sv.getValueAsUnits(m_caller, false); }
    double normalized() const { return m_sv.getValueAsNormalized(m_caller, false); }
    OstValue raw() const { return m_sv.getValueAsOstValue(m_caller, false); }

private:
    SVBase& m_sv;
    const GlobalAddress& m_caller;
    const ControlLawStringFormat& m_format;
};

OstString svName(const OstObject& object, const SVBase& sv)
{
    OstString name = sv.getName();
    if (name.empty()) {
        object.getSVName(sv.getId(), name);
    }
    return name;
}

} // namespace

ConsoleCallback::ConsoleCallback(Console& console, const OstString& name, const LocalObjectAddress& object,
                                 unsigned deviceId, unsigned short svId, SvValueType valueType,
                                 bool throttled, bool setPrefix, bool oneShot, bool changesOnly)
    : m_console(console)
    , m_name(name)
    , m_key(object, deviceId, svId, 0, valueType)
    , m_isSV(true)
    , m_throttled(throttled)
    , m_setPrefix(setPrefix)
    , m_oneShot(oneShot)
    , m_changesOnly(changesOnly)
{}

ConsoleCallback::ConsoleCallback(Console& console, const OstString& name, const LocalObjectAddress& object,
                                 unsigned deviceId, unsigned short attributeId, bool throttled,
                                 bool setPrefix, bool oneShot)
    : m_console(console)
    , m_name(name)
    , m_key(object, deviceId, 0, attributeId, SvValueType::Sv)
    , m_isSV(false)
    , m_throttled(throttled)
    , m_setPrefix(setPrefix)
    , m_oneShot(oneShot)
    , m_changesOnly(false)
{}

ConsoleCallback::~ConsoleCallback()
{
    try {
        setEnabled(false);
    } catch (...) {
        // An object that cannot pass the news on (no parent) does not stop the callback's end.
    }
}

ConsoleCallback& ConsoleCallback::subscribe(Console& console, OstInterface& device,
                                            const ConsoleCallbackKey& key, const OstString& name,
                                            bool throttled, const ControlLawStringFormat& format)
{
    if (ConsoleCallback* held = console.findSubscription(key)) {
        return *held;
    }
    if (!isAllSvsValueType(key.valueType)) {
        requireVisible(console, device, key);
    }
    auto callback = std::make_unique<ConsoleCallback>(console, name, key.object, key.deviceId, key.svId,
                                                      key.valueType, throttled, true, false, true);
    callback->setFormat(format);
    // Registered first: a refused registration leaves nothing behind in the console.
    device.addPOCallback(key.object, callback.get(), console.getAddress());
    ConsoleCallback& entered = *callback;
    console.addSubscription(key, std::move(callback));
    return entered;
}

ConsoleCallback& ConsoleCallback::subscribeAttribute(Console& console, OstInterface& device,
                                                     const ConsoleCallbackKey& key, const OstString& name,
                                                     bool throttled)
{
    if (ConsoleCallback* held = console.findSubscription(key)) {
        return *held;
    }
    auto callback = std::make_unique<ConsoleCallback>(console, name, key.object, key.deviceId,
                                                      key.attributeId, throttled, true, false);
    device.addPOCallback(key.object, callback.get(), console.getAddress());
    ConsoleCallback& entered = *callback;
    console.addSubscription(key, std::move(callback));
    return entered;
}

void ConsoleCallback::readAsync(Console& console, OstInterface& device, const ConsoleCallbackKey& key,
                                const OstString& name, const ControlLawStringFormat& format)
{
    requireVisible(console, device, key);
    if (ConsoleCallback* held = console.findPendingRead(key)) {
        held->setFormat(format);
        held->setEnabled(true);
    } else {
        auto callback = std::make_unique<ConsoleCallback>(console, name, key.object, key.deviceId, key.svId,
                                                          key.valueType, false, false, true, false);
        callback->setFormat(format);
        device.addPOCallback(key.object, callback.get(), console.getAddress());
        console.addPendingRead(key, std::move(callback));
    }
    device.startSVSensorRead(LocalSVAddress(key.object, key.svId), console.getAddress());
}

void ConsoleCallback::requireVisible(Console& console, OstInterface& device, const ConsoleCallbackKey& key)
{
    // The lookup raises for a state variable the user may not see, as for one that is missing.
    device.getSVName(LocalSVAddress(key.object, key.svId), console.getAddress());
}

void ConsoleCallback::startLine(bool setPrefix)
{
    m_line.clear();
    m_line += setPrefix ? ConsoleTexts::SET : ConsoleTexts::GET;
    m_line += ConsoleTexts::BLANK;
    m_line += m_console.getQuote();
}

void ConsoleCallback::appendItemPath(const OstObject& object, const char* container, const OstString& item)
{
    m_line += m_console.getRootMarker();
    if (m_console.isMultiDevice()) {
        // Below a multi-device console's root the device comes first, so that the line can be
        // sent back as it is: "this" for the console's own device, else the device's name.
        if (m_key.deviceId == m_console.getOwnDeviceId()) {
            m_line += ConsoleTexts::THIS;
        } else {
            m_line += m_console.getDeviceInterface(m_key.deviceId)->getDevice().getName();
        }
        m_line += m_console.getSeparator();
    }
    getObjectPath(object, m_line);
    m_line += container;
    m_line += m_console.getSeparator();
    m_line += item;
}

void ConsoleCallback::onSvChange(OstObject& object, SVBase& sv, bool changed, const GlobalAddress&)
{
    if (!m_isSV) {
        return;
    }
    const bool notify = changed || !m_changesOnly || sv.isEvent();
    if (!notify) {
        return;
    }
    const bool allSvs = isAllSvsValueType(m_key.valueType);
    if (!allSvs && (sv.getId() != m_key.svId || &object != getObject())) {
        return;
    }
    const GlobalAddress& user = m_console.getAddress();
    if (!object.checkSVPermissions(user, sv.getId(), OstObject::SEE_SV)) {
        return;
    }
    const SvValueType view = SvViewText::singleSvView(m_key.valueType);
    if (view > SvValueType::All) {
        // "Min", "Max", "Enabled", "step", "Type" and "Sensor" do not follow the value; the
        // enabled state is reported through onSvAttributeChange.
        return;
    }

    const OstString& quote = m_console.getQuote();
    startLine(m_setPrefix);
    if (allSvs) {
        appendItemPath(object, ConsoleTexts::SV, svName(object, sv));
        if (view != SvValueType::Sv) {
            m_line += m_console.getSeparator();
            m_line += svValueTypeToken(view);
        }
    } else {
        m_line += m_name;
    }
    m_line += quote;
    m_line += ConsoleTexts::BLANK;
    SvReads reads(sv, user, m_format);
    SvViewText::appendQuoted(view, reads, quote, m_line);
    m_line += ConsoleTexts::LINE_END;
    deliver();
}

void ConsoleCallback::onSvAttributeChange(OstObject& object, SVBase& sv, unsigned short attributeId,
                                          const GlobalAddress&)
{
    // Only the callbacks of this very state variable report its attributes: the object's
    // ancestors hear the change too, and an all-SVs or attribute callback has SV id 0.
    if (!m_isSV || isAllSvsValueType(m_key.valueType) || sv.getId() != m_key.svId || &object != getObject()) {
        return;
    }
    const GlobalAddress& user = m_console.getAddress();
    if (!object.checkSVPermissions(user, sv.getId(), OstObject::SEE_SV)) {
        return;
    }
    if ((m_key.valueType == SvValueType::Min && attributeId == MIN_ATTRIBUTE) ||
        (m_key.valueType == SvValueType::Max && attributeId == MAX_ATTRIBUTE)) {
        // The limit views report a new limit as their reads show it.
        startLine(m_setPrefix);
        m_line += m_name;
        m_line += m_console.getQuote();
        m_line += ConsoleTexts::BLANK;
        m_line += m_console.getQuote();
        m_line += sv.getStringFromOstValue(sv.getAttributeAsOstValue(attributeId), m_format);
        m_line += m_console.getQuote();
        m_line += ConsoleTexts::LINE_END;
        deliver();
        return;
    }
    if (attributeId != SVBase::INSTANCE_FLAGS_ATTRIBUTE) {
        return;
    }
    const OstString& quote = m_console.getQuote();
    // Sent at once, outside the flow control: a line held for the client stays held.
    startLine(true);
    appendItemPath(object, ConsoleTexts::SV, svName(object, sv));
    m_line += m_console.getSeparator();
    m_line += ConsoleTexts::ENABLED;
    m_line += quote;
    m_line += ConsoleTexts::BLANK;
    m_line += quote;
    m_line += SvViewText::truthText(sv.isEnabled());
    m_line += quote;
    m_line += ConsoleTexts::LINE_END;
    OstString line;
    line.swap(m_line);
    m_console.callback(line);
}

void ConsoleCallback::onAttributeChange(OstObject& object, AttributeBase& attribute, const GlobalAddress&)
{
    // Ancestors hear their children's attribute changes too: only the observed object counts.
    if (m_isSV || attribute.getId() != m_key.attributeId || &object != getObject()) {
        return;
    }
    if (!object.checkPermissions(m_console.getAddress(), OstObject::REACH_OBJECT)) {
        return;
    }
    const OstString& quote = m_console.getQuote();
    startLine(m_setPrefix);
    appendItemPath(object, ConsoleTexts::AT, attribute.getName());
    m_line += quote;
    m_line += ConsoleTexts::BLANK;
    m_line += quote;
    m_line += attribute.getValueAsString();
    m_line += quote;
    m_line += ConsoleTexts::LINE_END;
    deliver();
}

void ConsoleCallback::deliver()
{
    // The line leaves the builder either way; only the newest held line survives.
    OstString line;
    line.swap(m_line);
    const bool hold = m_waiting && m_throttled;
    if (hold) {
        m_pending.swap(line);
    }
    m_waiting = true;
    if (m_oneShot) {
        setEnabled(false);
    }
    // The console is told last, so that the callback may be destroyed while it handles the line.
    if (!hold) {
        m_console.callback(line);
    }
}

void ConsoleCallback::responseReceived()
{
    if (m_waiting && m_throttled && !m_pending.empty()) {
        OstString line;
        line.swap(m_pending);
        m_console.callback(line);
        return;
    }
    m_waiting = false;
}

ObjectCallbackOwner* ConsoleCallback::getOwner()
{
    return &m_console;
}

OstString ConsoleCallback::toString() const
{
    return "Console callback " + m_name;
}

int ConsoleCallback::getType() const
{
    return m_isSV && !isAllSvsValueType(m_key.valueType) ? 1 : 0;
}

unsigned short ConsoleCallback::getSVId() const
{
    return m_key.svId;
}

void ConsoleCallback::getObjectPath(const OstObject& object, OstString& path)
{
    // From the object up to the virtual device (object id 0, its own parent), then written down.
    std::vector<const OstObject*> chain;
    const OstObject* current = &object;
    chain.push_back(current);
    while (current->getObjectId() != 0 && current->hasParent()) {
        const OstObject* parent = &current->getParentObject();
        if (parent == current) {
            break;
        }
        current = parent;
        chain.push_back(current);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        path += (*it)->getName();
        path += ConsoleTexts::SEPARATOR;
    }
}

} // namespace Sarn
