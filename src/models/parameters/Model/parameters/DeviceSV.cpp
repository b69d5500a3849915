/*
 * Carries one value between a normalised position, its text and a device variable. setDevice binds
 * the proxy by path and name, and reads then go through getSV to the variable. Writes run from
 * setValue through setValueByString to sendValueByString, which hands the text to the outlet or
 * writes it locally. Reports come back through onProxySVChanged, which emits the change signals
 * when the text is new. The tags must be set before setDevice, or there is no path to bind.
 */
#include "Model/parameters/DeviceSV.h"

#include "Model/parameters/DevicePaths.h"
#include "sarn/core/InternalAddress.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/OstValue.h"
#include "sarn/core/SVBase.h"
#include "sarn/laws/ControlLawStringFormat.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/Node.h"
#include "sarn/streams/SarnException.h"

#include <QLoggingCategory>

namespace Nestra {

namespace {

Q_LOGGING_CATEGORY(lcDeviceSV, "ombrel.model.sv")

// Six digits in fixed notation, trailing zeros stripped, the unit appended, automatic scale; the
// control law's own format where it has one.
const Sarn::ControlLawStringFormat& valueFormat()
{
    // Built on first use and shared by reading and writing, so that setValueByString can compare
    // texts from both directions.
    static const Sarn::ControlLawStringFormat format(6,
                                                     Sarn::StringFormat::STRIP_TRAILING_ZEROS |
                                                         Sarn::ControlLawStringFormat::SHOW_UNITS |
                                                         Sarn::ControlLawStringFormat::USE_LAW_FORMAT,
                                                     Sarn::ControlLawStringFormat::UnitsType::Auto);
    return format;
}

} // namespace

DeviceSV::DeviceSV(QObject* parent)
    : QObject(parent)
{}

DeviceSV::DeviceSV(const Sarn::OstString& path, const QString& name, bool isWriteable, QObject* parent)
    : QObject(parent)
    , m_isWriteable(isWriteable)
    , m_path(path)
    , m_name(name)
{}

DeviceSV::~DeviceSV() = default;

void DeviceSV::setTags(const char* path, const char* name)
{
    // With just one of the two set, both are replaced. New tags do not bind by themselves; that
    // takes another setDevice call.
    if (!m_path.empty() && !m_name.isEmpty()) {
        return;
    }
    m_path = path ? Sarn::OstString(path) : Sarn::OstString();
    m_name = name ? QString::fromUtf8(name) : QString();
}

void DeviceSV::setDevice(Sarn::Device* device, bool keepValue)
{
    // Read before m_device changes, because value() goes through the current binding. A proxy
    // without a variable gives 0 here, and with keepValue that 0 is then set on the new variable.
    const double kept = keepValue ? value() : 0.0;

    m_device = device;
    m_bound = false;
    m_svAddress = Sarn::LocalSVAddress();
    if (m_device && !m_path.empty()) {
        // A path the device's console cannot resolve leaves the proxy unbound; so does one
        // whose object lacks a variable of the proxy's name.
        try {
            Sarn::OstObject* object = DevicePaths::ostObject(m_device, DevicePaths::POPath(m_path));
            m_bound =
                object && object->hasSV(Sarn::OstString(m_name.toStdString()), Sarn::InternalAddress(), true);
            if (m_bound) {
                m_svAddress = DevicePaths::getSVAddress(m_device, m_path);
            }
        } catch (const Sarn::SarnException& error) {
            qCWarning(lcDeviceSV) << "State variable" << pathText() << "not bound:" << error.what();
            // getSVAddress can throw after m_bound has become true, so both fields are reset here.
            m_bound = false;
            m_svAddress = Sarn::LocalSVAddress();
        }
    }
    if (Sarn::SVBase* sv = getSV(); sv && m_isWriteable) {
        m_isWriteable = sv->isEnabled();
    }
    if (keepValue) {
        setValue(kept);
    }
}

bool DeviceSV::hasSV() const
{
    // The node is asked each time, and getSV relies on this check before it calls findSV.
    return m_device && m_bound && m_device->getNode().svExists(m_svAddress, Sarn::InternalAddress());
}

Sarn::SVBase* DeviceSV::getSV() const
{
    return hasSV() ? &m_device->getNode().findSV(m_svAddress, Sarn::InternalAddress()) : nullptr;
}

double DeviceSV::value() const
{
    const Sarn::SVBase* sv = m_path.empty() ? nullptr : getSV();
    return sv ? sv->getValueAsNormalized(Sarn::InternalAddress(), true) : 0.0;
}

Sarn::OstString DeviceSV::getValueAsStdString() const
{
    const Sarn::SVBase* sv = m_path.empty() ? nullptr : getSV();
    return sv ? sv->getValueAsString(Sarn::InternalAddress(), valueFormat(), true) : Sarn::OstString();
}

QString DeviceSV::getValueAsQString() const
{
    return QString::fromStdString(getValueAsStdString());
}

bool DeviceSV::isDefault() const
{
    const Sarn::SVBase* sv = getSV();
    return sv && sv->isDefault();
}

double DeviceSV::defaultValue() const
{
    const Sarn::SVBase* sv = getSV();
    if (!sv) {
        return 0.0;
    }
    return sv->getNormalizedFromOstValue(
        sv->getAttributeAsOstValue(Sarn::OstString(Sarn::SVBase::ATTRIBUTE_NAME_DEFAULT)));
}

void DeviceSV::setValueByBool(bool value)
{
    setValue(value ? 1.0 : 0.0);
}

void DeviceSV::setValue(double value)
{
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
    if (!(value >= 0.0 && value <= 1.0) || !m_isWriteable) {
        return;
    }
    if (const Sarn::SVBase* sv = getSV()) {
        if (!sv->isEnabled()) {
            return;
        }
        setValueByString(sv->getStringFromOstValue(sv->getOstValueFromNormalized(value), valueFormat()));
    } else {
        // Without a variable there is no control law, so the position itself becomes the text. It
        // can leave only through the outlet, since the local write needs a variable.
        setValueByString(Sarn::OstValue(value).toString());
    }
}

void DeviceSV::setValueString(const QString& text)
{
    setValueByString(Sarn::OstString(text.toStdString()));
}

void DeviceSV::setValueByString(const Sarn::OstString& text)
{
    // Texts are compared, not numbers, so a move too small to change the formatted text is not
    // sent.
    if (!m_isWriteable || m_path.empty() || text == getValueAsStdString()) {
        return;
    }
    sendValueByString(text);
}

void DeviceSV::sendValueByString(const Sarn::OstString& text)
{
    // The conditions run in this order, and a failed sendValue falls through to the local write.
    // After a successful one, value() changes only once the variable itself has been updated.
    if (m_outlet && m_outlet->canSendValue(m_path) && m_outlet->sendValue(m_device, m_path, text)) {
        m_outlet->valueChanged();
        return; // the loudspeaker reports the value back
    }
    Sarn::SVBase* sv = getSV();
    // Checked here as well, because text set through setValueByString does not pass the check in
    // setValue.
    if (!sv || !sv->isEnabled()) {
        return;
    }
    sv->setValueFromString(text, Sarn::InternalAddress(), true);
    emit offlineValueChanged();
    if (m_outlet) {
        m_outlet->valueChanged();
    }
}

void DeviceSV::onProxySVChanged(Sarn::SVBase&, bool changed)
{
    if ((m_outlet && !m_outlet->canSendValue(m_path)) || !changed || !hasSV()) {
        return;
    }
    const QString text = getValueAsQString();
    if (text == m_lastValueText) {
        return;
    }
    // Stored before the signals, so that a report of the same text caused by a listener stops at
    // the comparison above.
    m_lastValueText = text;
    emit valueFromDeviceChanged();
    emit valueChanged();
}

void DeviceSV::announceValue()
{
    if (!hasSV()) {
        return;
    }
    // Listeners are told even when the text is unchanged. Storing it keeps a following report of
    // the same text silent.
    m_lastValueText = getValueAsQString();
    emit valueFromDeviceChanged();
    emit valueChanged();
}

} // namespace Nestra
