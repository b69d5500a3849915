/*
 * Ties one loudspeaker to its device's state variables and presents them as Qt properties and
 * signals. Construction makes one proxy per row of Bindings, the first known model type attaches
 * the rows that fit it to the lookup m_svLookup, and setDevice then swaps the device beneath those
 * proxies without touching the connections. Property writes go through a proxy, and changes come
 * back as valueChanged, forwarded to the row's own signal. On the same proxies rest the venue
 * record, the transfer of settings and the copying of equaliser changes through a group. The
 * ISpeakerSystem supplies shared state: the link, the groups, the selection and the loudspeakers
 * found. A known type has to be set before a device's values can reach the properties.
 */
#include "Model/loudspeakers/SpeakerModel.h"

#include "ConsolePaths.h"
#include "Model/ApplicationContext.h"
#include "Model/loudspeakers/ISpeakerLink.h"
#include "Model/loudspeakers/ISpeakerSystem.h"
#include "Model/loudspeakers/TraveskInformation.h"
#include "Model/parameters/DevicePaths.h"
#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/EqModel.h"
#include "sarn/core/InternalAddress.h"
#include "sarn/core/SVBase.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/Node.h"

#include <QScopeGuard>
#include <QSet>

#include <boost/uuid/nil_generator.hpp>
#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Nestra {

namespace {

// The class-wide tables of the models.
struct ModelRow
{
    SpeakerModel::DeviceType type;
    const char* name;
    const char* activeIcon;
    const char* inactiveIcon;
    // Image height stands before image width, while the last two fields run width, then height.
    // TarnF1's 81, 50, 21, 30 therefore means an image 50 wide and 81 high, and a loudspeaker size
    // of 21 by 30.
    qint16 imageHeight;
    qint16 imageWidth;
    int width;
    int height;
};

// UnknownDeviceType has no row, so rowOf finds nothing for it. A new model needs a row here as
// well as a case in allowedGroup, which otherwise refuses it every group.
const ModelRow ModelTable[] = {
    {SpeakerModel::TarnF1, "TarnF1", "qrc:///Icons/Icons/Icon_TarnF1-Active.png",
     "qrc:///Icons/Icons/Icon_TarnF1-Inactive.png", 81, 50, 21, 30},
    {SpeakerModel::TarnF2, "TarnF2", "qrc:///Icons/Icons/Icon_TarnF2-Active.png",
     "qrc:///Icons/Icons/Icon_TarnF2-Inactive.png", 81, 59, 24, 36},
    {SpeakerModel::TarnF3, "TarnF3", "qrc:///Icons/Icons/Icon_TarnF3-Active.png",
     "qrc:///Icons/Icons/Icon_TarnF3-Inactive.png", 159, 72, 24, 52},
    {SpeakerModel::TarnF4, "TarnF4", "qrc:///Icons/Icons/Icon_TarnF4-Active.png",
     "qrc:///Icons/Icons/Icon_TarnF4-Inactive.png", 129, 72, 24, 46},
    {SpeakerModel::Tarn_S1, "TarnS1", "qrc:///Icons/Icons/Icon_TarnS1-Active.png",
     "qrc:///Icons/Icons/Icon_TarnS1-Inactive.png", 71, 59, 24, 30},
    {SpeakerModel::Tarn_S2, "TarnS2", "qrc:///Icons/Icons/Icon_TarnS2-Active.png",
     "qrc:///Icons/Icons/Icon_TarnS2-Inactive.png", 81, 69, 27, 35},
};

// Gives null for a type without a row; the static getters below turn that into an empty string, 0
// or an empty size, so their callers need no check of their own.
const ModelRow* rowOf(SpeakerModel::DeviceType type)
{
    for (const ModelRow& row : ModelTable) {
        if (row.type == type) {
            return &row;
        }
    }
    return nullptr;
}

// How a proxy's value is read.
enum class Kind
{
    // Made as a BoolDeviceSV; switchOn reads it as on when the value lies above 0.5.
    Switch,
    Level,
    Text
};

// The models a binding applies to.
enum class Fits
{
    All,
    FullRange,
    Sub
};

// One row drives three steps: makeProxy picks the proxy class from kind, setType decides with
// models whether to attach it, and attachProperty joins path and notify to it.
struct Binding
{
    SpeakerModel::Parameter parameter;
    // The doubled backslashes are C++ escapes: the first row's path is \\Node\Output
    // Gain\SV\Channel_1_Gain. Paths handed straight to the link, as in BlockPaths, use forward
    // slashes, and sendSettingsNow converts between the two forms.
    const char* path;
    Kind kind;
    Fits models;
    // A signal of SpeakerModel, connected directly to the proxy's valueChanged, so a change
    // reported by the device reaches the property without a slot in between.
    void (SpeakerModel::*notify)();
};

// The state variables the loudspeaker's properties show, in the order they are bound (the
// equaliser's follow Mute).
const Binding Bindings[] = {
    {SpeakerModel::Gain, "\\\\Node\\Output Gain\\SV\\Channel_1_Gain", Kind::Level, Fits::All,
     &SpeakerModel::gainChanged},
    {SpeakerModel::Mute, "\\\\Node\\Output Gain\\SV\\Channel_1_Mute", Kind::Switch, Fits::All,
     &SpeakerModel::muteChanged},
    {SpeakerModel::DelayBypass, "\\\\Node\\Delay\\SV\\Bypass", Kind::Switch, Fits::All,
     &SpeakerModel::delayBypassChanged},
    {SpeakerModel::DelayAmount, "\\\\Node\\Delay\\SV\\Amount", Kind::Level, Fits::All,
     &SpeakerModel::delayAmountChanged},
    {SpeakerModel::CrossoverBypass, "\\\\Node\\Crossover\\SV\\Bypass", Kind::Switch, Fits::FullRange,
     &SpeakerModel::crossoverBypassChanged},
    {SpeakerModel::In1Meter, "\\\\Node\\Output Meters\\SV\\XLR_In1", Kind::Level, Fits::All,
     &SpeakerModel::in1MeterChanged},
    {SpeakerModel::In2Meter, "\\\\Node\\Output Meters\\SV\\XLR_In2", Kind::Level, Fits::All,
     &SpeakerModel::in2MeterChanged},
    {SpeakerModel::RcaMeter, "\\\\Node\\Output Meters\\SV\\RCA_In", Kind::Level, Fits::All,
     &SpeakerModel::rcaMeterChanged},
    {SpeakerModel::AmpOut, "\\\\Node\\Output Meters\\SV\\Amp_Out", Kind::Level, Fits::All,
     &SpeakerModel::ampOutChanged},
    {SpeakerModel::In1Clip, "\\\\Node\\Output Meters\\SV\\XLR_In1_Clip", Kind::Switch, Fits::All,
     &SpeakerModel::in1ClipChanged},
    {SpeakerModel::In2Clip, "\\\\Node\\Output Meters\\SV\\XLR_In2_Clip", Kind::Switch, Fits::All,
     &SpeakerModel::in2ClipChanged},
    {SpeakerModel::RcaMeterClip, "\\\\Node\\Output Meters\\SV\\RCA_In_Clip", Kind::Switch, Fits::All,
     &SpeakerModel::rcaMeterClipChanged},
    {SpeakerModel::AmpOutClip, "\\\\Node\\Output Meters\\SV\\Amp_Out_Clip", Kind::Switch, Fits::All,
     &SpeakerModel::ampOutClipChanged},
    {SpeakerModel::FrontLed, "\\\\Node\\Back Panel\\SV\\FrontLED", Kind::Switch, Fits::All,
     &SpeakerModel::frontLedOnChanged},
    {SpeakerModel::Tuning, "\\\\Node\\Back Panel\\SV\\Tuning", Kind::Switch, Fits::FullRange,
     &SpeakerModel::tuningChanged},
    {SpeakerModel::MicLineInput1, "\\\\Node\\Back Panel\\SV\\MicLineInput1", Kind::Switch, Fits::FullRange,
     &SpeakerModel::micLineInput1Changed},
    {SpeakerModel::MicLineInput2, "\\\\Node\\Back Panel\\SV\\MicLineInput2", Kind::Switch, Fits::FullRange,
     &SpeakerModel::micLineInput2Changed},
    {SpeakerModel::LineMode1, "\\\\Node\\Back Panel\\SV\\Line1Mode", Kind::Switch, Fits::FullRange,
     &SpeakerModel::lineMode1Changed},
    {SpeakerModel::LineMode2, "\\\\Node\\Back Panel\\SV\\Line2Mode", Kind::Switch, Fits::FullRange,
     &SpeakerModel::lineMode2Changed},
    {SpeakerModel::Mix, "\\\\Node\\Back Panel\\SV\\Mix", Kind::Switch, Fits::FullRange,
     &SpeakerModel::mixChanged},
    {SpeakerModel::In1Gain, "\\\\Node\\Back Panel\\SV\\XLR1InputGain", Kind::Level, Fits::FullRange,
     &SpeakerModel::in1GainChanged},
    {SpeakerModel::In2Gain, "\\\\Node\\Back Panel\\SV\\XLR2RCAInputGain", Kind::Level, Fits::FullRange,
     &SpeakerModel::in2GainChanged},
    {SpeakerModel::XlrInputGains, "\\\\Node\\Back Panel\\SV\\XLRInputGains", Kind::Level, Fits::Sub,
     &SpeakerModel::xlrInputGainsChanged},
    {SpeakerModel::Polarity, "\\\\Node\\Back Panel\\SV\\Polarity", Kind::Switch, Fits::Sub,
     &SpeakerModel::polarityChanged},
    {SpeakerModel::ThruHighpass, "\\\\Node\\Back Panel\\SV\\ThruHighpassOnOff", Kind::Switch, Fits::Sub,
     &SpeakerModel::thruHighpassChanged},
    {SpeakerModel::WifiProvisioning, "\\\\Node\\Back Panel\\SV\\WiFiProvisioning", Kind::Text, Fits::All,
     &SpeakerModel::wifiProvisioningChanged},
    {SpeakerModel::LocateSweep, "\\\\Node\\Back Panel\\SV\\LocateSweep", Kind::Switch, Fits::All,
     &SpeakerModel::locateSweepOnChanged},
    {SpeakerModel::IoNexaEnable, "\\\\Node\\Back Panel\\SV\\IoNexaEnable", Kind::Switch, Fits::All,
     &SpeakerModel::ioNexaEnableChanged},
    {SpeakerModel::IoNexaXLR1, "\\\\Node\\Back Panel\\SV\\IoNexaXLR1", Kind::Text, Fits::All,
     &SpeakerModel::ioNexaXLR1Changed},
    {SpeakerModel::IoNexaXLR2, "\\\\Node\\Back Panel\\SV\\IoNexaXLR2", Kind::Text, Fits::All,
     &SpeakerModel::ioNexaXLR2Changed},
    {SpeakerModel::IoNexaRCA, "\\\\Node\\Back Panel\\SV\\IoNexaRCA", Kind::Text, Fits::FullRange,
     &SpeakerModel::ioNexaRCAChanged},
};

// m_sv is indexed by parameter and filled from this table, so a parameter without a row would
// leave its slot unfilled. The check compares the counts alone; giving each parameter a single row
// remains up to whoever edits the table.
static_assert(std::size(Bindings) == SpeakerModel::ParameterCount, "one binding per proxy");

// Tells whether a row belongs on a subwoofer (sub true) or on a full-range model (sub false).
bool applies(Fits models, bool sub)
{
    // For Fits::Sub the bracket is true and must meet sub == true; for Fits::FullRange it is false
    // and must meet sub == false. So Polarity (Sub) fits a Tarn_S1 but not a TarnF1, and Tuning
    // (FullRange) the other way round.
    return models == Fits::All || (models == Fits::Sub) == sub;
}

// The proxy becomes a Qt child of parent, which deletes it. Apart from the two input gains, a
// proxy starts without a path and is given one later by attachProperty.
DeviceSV* makeProxy(const Binding& binding, QObject* parent)
{
    // The two input gains only show what the loudspeaker reports.
    if (binding.parameter == SpeakerModel::In1Gain || binding.parameter == SpeakerModel::In2Gain) {
        // These two are built with their path and the last part of it as a name, through a
        // different RealDeviceSV constructor from the other levels.
        const Sarn::OstString path(binding.path);
        return new RealDeviceSV(path, QString::fromStdString(DevicePaths::split_fname(path)), false, parent);
    }
    switch (binding.kind) {
    case Kind::Switch:
        return new BoolDeviceSV(parent);
    case Kind::Level:
        return new RealDeviceSV(parent);
    // Leaves the switch for the return below, which keeps a return on every way out of the
    // function.
    case Kind::Text:
        break;
    }
    return new StringDeviceSV(parent);
}

// A missing context counts as offline.
bool online(const ApplicationContext* context)
{
    return context && context->isOnline();
}

// Looked for, ignoring case, in the first field of an input's text: Tarn marks another loudspeaker
// as the source, Rivo the mixer.
const QString Tarn = QStringLiteral("Tarn");
const QString Rivo = QStringLiteral("Rivo");

} // namespace

// The blocks subscribed per device by changeOtherSubscriptions. Meters are absent because they are
// subscribed by key in changeMetersSubscription.
const std::array<const char*, 4> SpeakerModel::BlockPaths = {"//Node/Output Gain", "//Node/Peq",
                                                             "//Node/Delay", "//Node/Back Panel"};

// Shared by all models. While it is empty, setFWVersion makes no comparison.
QString SpeakerModel::s_cldVersion;

// --- Construction --------------------------------------------------------------------------------

SpeakerModel::SpeakerModel(ISpeakerSystem& system, ApplicationContext& appState)
    : QObject(system.object())
    , m_system(&system)
    , m_appState(&appState)
{
    construct();
}

// m_appState is read out of m_system, which works only as long as the class declares m_system
// before m_appState, since members are initialised in order of declaration.
SpeakerModel::SpeakerModel()
    : QObject(ISpeakerSystem::processInstance().object())
    , m_system(&ISpeakerSystem::processInstance())
    , m_appState(m_system->context())
{
    construct();
}

// A null system stands for the process-wide one. The choice is written twice because the QObject
// base is initialised before m_system exists.
SpeakerModel::SpeakerModel(ISpeakerSystem* system)
    : QObject((system ? system : &ISpeakerSystem::processInstance())->object())
    , m_system(system ? system : &ISpeakerSystem::processInstance())
    , m_appState(m_system->context())
{
    construct();
}

SpeakerModel::SpeakerModel(ISpeakerSystem& system, ApplicationContext& appState, DeviceType type)
    : SpeakerModel(system, appState)
{
    // The delegated constructor has already run construct(), so the type is still unknown here and
    // this call is the one that attaches the proxies.
    setModel(type, QString());
}

// Copies what describes the loudspeaker, not its identity or its values: the new model keeps the
// m_id made in construct(), and neither key, MAC, device nor proxy values are taken from other.
SpeakerModel::SpeakerModel(ISpeakerSystem& system, ApplicationContext& appState, const SpeakerModel& other)
    : SpeakerModel(system, appState)
{
    // Attaches the proxies for the copied type. The fields below are set one by one, not through
    // setModel, which would reset the image and the device status.
    setType(other.m_type);
    m_name = other.m_name;
    m_modelName = other.m_modelName;
    m_image = other.m_image;
    m_imgHeight = other.m_imgHeight;
    m_imgWidth = other.m_imgWidth;
    m_fwVersion = other.m_fwVersion;
    m_ipString = other.m_ipString;
    m_spkFirmStatus = other.m_spkFirmStatus;
    m_updateChecked = other.m_updateChecked;
    m_deviceStatus = other.m_deviceStatus;
    m_progressPCT = other.m_progressPCT;
    // Overrides the m_name copied above when other has a device, because the device's name is the
    // one other shows.
    setName(other.m_device ? QString::fromStdString(other.m_device->getName()) : other.m_name);
    m_group = other.m_group;
    m_spkWidth = other.m_spkWidth;
    m_spkHeight = other.m_spkHeight;
}

// Shared by the constructors that do not delegate. It relies on m_system and m_appState being set
// already, and on the steps running in this order.
void SpeakerModel::construct()
{
    for (const Binding& binding : Bindings) {
        // Proxies are made for every parameter, also for those the model will not attach. Reading
        // the RCA text of a subwoofer, as ioNexaUpdate does, thus still finds a proxy.
        m_sv[binding.parameter] = makeProxy(binding, this);
    }
    // Only stores the type: setType returns early for UnknownDeviceType, before it would use
    // m_eqModel, which is created a few lines further down.
    setType(UnknownDeviceType);
    m_name.clear();
    m_id = QUuid::createUuid();
    m_eqModel = new EqModel(EqModel::SpeakerBlock, this);
    m_svLookup.setOutlet(m_system->valueOutlet());
    m_sweepTimer.setInterval(SweepIntervalMs);
    m_sweepTimer.setSingleShot(false);
    connect(&m_sweepTimer, &QTimer::timeout, this, &SpeakerModel::fireSweep);
    // One entry per input, in the order XLR1, XLR2, RCA. Both lists need their full length from
    // the start because the update methods assign by index; -1 stands for no known output.
    m_ioNexaSources = QStringList{QString(), QString(), QString()};
    m_ioNexaOutputs = QList<int>{-1, -1, -1};

    if (m_appState) {
        connect(m_appState, &ApplicationContext::onlineChanged, this, &SpeakerModel::isOnlineChanged);
    }
    // Passing this test again when the number of loudspeakers found changes lets a node go online
    // or offline while the application itself stays online.
    m_system->onFoundCountChanged(this, [this] { isOnlineChanged(); });
    // Follows both ways muteChanged can arise, a report from the device and a local write, so the
    // group hears of either.
    connect(this, &SpeakerModel::muteChanged, this, &SpeakerModel::updateGroupMute);
    // Direct, so that deleteSpeaker runs inside the emit in remove(), ahead of its deleteLater().
    // The lambda holds the system pointer itself and does not reach through the model.
    connect(
        this, &SpeakerModel::deletingModel, m_system->object(),
        [system = m_system](SpeakerModel* speaker) { system->deleteSpeaker(speaker); }, Qt::DirectConnection);
}

// The lookup (a member) detaches its observers before the proxies, Qt children, go.
SpeakerModel::~SpeakerModel()
{
    // Sent first, while the proxies, the equaliser model and the fields still exist, so that a
    // receiver can read them.
    emit destroying(this);
    // The proxies and their observers let go of an owned offline device before it goes.
    if (m_offlineDevice) {
        m_svLookup.setDevice(nullptr, false);
        releaseOfflineDevice();
    }
}

// --- Identity, models and bindings -----------------------------------------------------------------

QString SpeakerModel::modelNameOf(DeviceType type)
{
    const ModelRow* row = rowOf(type);
    return row ? QString::fromLatin1(row->name) : QString();
}

// The match is exact and minds case: "TarnS1" gives Tarn_S1, while "tarns1" or an empty name gives
// UnknownDeviceType.
SpeakerModel::DeviceType SpeakerModel::typeOfModelName(const QString& modelName)
{
    for (const ModelRow& row : ModelTable) {
        if (modelName == QLatin1String(row.name)) {
            return row.type;
        }
    }
    return UnknownDeviceType;
}

QString SpeakerModel::iconOf(DeviceType type, bool active)
{
    const ModelRow* row = rowOf(type);
    return row ? QString::fromLatin1(active ? row->activeIcon : row->inactiveIcon) : QString();
}

qint16 SpeakerModel::imageHeightOf(DeviceType type)
{
    const ModelRow* row = rowOf(type);
    return row ? row->imageHeight : 0;
}

qint16 SpeakerModel::imageWidthOf(DeviceType type)
{
    const ModelRow* row = rowOf(type);
    return row ? row->imageWidth : 0;
}

QSize SpeakerModel::speakerSizeOf(DeviceType type)
{
    const ModelRow* row = rowOf(type);
    return row ? QSize(row->width, row->height) : QSize(0, 0);
}

// Stores the type and, the first time it goes from unknown to known, attaches the proxies that
// fit. Later changes alter m_type alone: the attachments and m_ioNexaPaths stay those of the first
// known type, and no signal gets connected twice.
void SpeakerModel::setType(DeviceType type)
{
    const DeviceType old = m_type;
    m_type = type;
    if (type == UnknownDeviceType || old != UnknownDeviceType) {
        return;
    }
    const bool sub = isSub();
    // Paths for direct requests over the link. A subwoofer gets three and a full-range model four,
    // in step with the FullRange mark on the IoNexaRCA row.
    m_ioNexaPaths = QStringList{QStringLiteral("//Node/Back Panel/IoNexaEnable"),
                                QStringLiteral("//Node/Back Panel/IoNexaXLR1"),
                                QStringLiteral("//Node/Back Panel/IoNexaXLR2")};
    if (!sub) {
        m_ioNexaPaths.append(QStringLiteral("//Node/Back Panel/IoNexaRCA"));
    }
    for (const Binding& binding : Bindings) {
        if (!applies(binding.models, sub)) {
            continue;
        }
        attachProperty(*m_sv[binding.parameter], binding.path, binding.notify);
        // Extra connections that have to happen at a given point of the table's order, which makes
        // the order of the rows matter.
        switch (binding.parameter) {
        case Mute:
            m_eqModel->attachProperties(m_svLookup);
            break;
        case AmpOutClip:
            // AmpOutClip is the last of the four clip rows and fits all models, so this runs once
            // and joins the four clip signals into clipChanged.
            for (Notify clipSignal : {&SpeakerModel::in1ClipChanged, &SpeakerModel::in2ClipChanged,
                                      &SpeakerModel::rcaMeterClipChanged, &SpeakerModel::ampOutClipChanged}) {
                connect(this, clipSignal, this, &SpeakerModel::clipChanged);
            }
            break;
        case In1Gain:
            // Gives the text form of the gain, in1GainDB, a change signal of its own. Subwoofers
            // skip the In1Gain row and so never make this connection.
            connect(m_sv[In1Gain], &DeviceSV::valueChanged, this, &SpeakerModel::in1GainChangedDB);
            break;
        default:
            break;
        }
    }
}

void SpeakerModel::attachProperty(DeviceSV& proxy, const char* path, Notify notify)
{
    // Added before it is connected: a valueChanged sent while the proxy is being added would not
    // be passed on as a property change.
    m_svLookup.addProperty(proxy, path);
    connect(&proxy, &DeviceSV::valueChanged, this, notify);
}

// Takes name, image and size from the table. For a type without a row the model name and image
// stay as they are, but the size becomes 0 by 0.
void SpeakerModel::setModel(DeviceType type, const QString& name)
{
    setType(type);
    if (rowOf(type)) {
        m_modelName = modelNameOf(type);
        m_image = iconOf(type, false);
        m_imgHeight = imageHeightOf(type);
        m_imgWidth = imageWidthOf(type);
        // The image was just set to the inactive icon, so a status of true would no longer agree
        // with it.
        if (m_deviceStatus) {
            m_deviceStatus = false;
            emit deviceStatusChanged(false);
        }
    }
    // Written directly, without nameChanged. An empty name makes name() fall back to the model
    // name.
    m_name = name;
    const QSize size = speakerSizeOf(type);
    m_spkWidth = float(size.width());
    m_spkHeight = float(size.height());
    emit sizeChanged();
}

// A known name such as "TarnF2" ends with m_modelName "TarnF2", an empty m_name and a size of 24
// by 36. An unknown one is kept as both model name and name, and type, image and size are left
// alone.
void SpeakerModel::setModel(const QString& modelName)
{
    m_modelName = modelName;
    m_name = modelName;
    const DeviceType type = typeOfModelName(modelName);
    if (type != UnknownDeviceType) {
        setModel(type, QString());
    }
}

QString SpeakerModel::name() const
{
    const QString stored = editableName();
    return stored.isEmpty() ? m_modelName : stored;
}

// The device's name wins over m_name for as long as a device is bound; the result may be empty.
QString SpeakerModel::editableName() const
{
    return m_device ? QString::fromStdString(m_device->getName()) : m_name;
}

// Stores the name here and on the device before it signals, so receivers read the new one. The
// three signals go out even when the name has not changed.
void SpeakerModel::setName(const QString& name)
{
    m_name = name;
    if (m_device) {
        m_device->setName(Sarn::OstString(name.toStdString()));
    }
    emit nameChanged();
    emit SpeakerModelChanged();
    emit imageChanged(name);
}

void SpeakerModel::setSpkWidth(float width)
{
    if (width != m_spkWidth) {
        m_spkWidth = width;
        emit sizeChanged();
    }
}

void SpeakerModel::setSpkHeight(float height)
{
    if (height != m_spkHeight) {
        m_spkHeight = height;
        emit sizeChanged();
    }
}

void SpeakerModel::setKey(const QUuid& key)
{
    // The meters are subscribed under the key, so the old key is released before it is
    // overwritten; afterwards it could no longer be named. The same flags are then taken up under
    // the new key.
    changeMetersSubscription(uuidKey(), {});
    m_key = key;
    changeMetersSubscription(uuidKey(), m_subscriptions);
    emit keyChanged();
}

void SpeakerModel::setKey(const boost::uuids::uuid& key)
{
    setKey(QUuid(QString::fromStdString(boost::uuids::to_string(key))));
}

// Text that is no UUID gives a null key, for which changeMetersSubscription does nothing.
void SpeakerModel::setKeyString(const QString& key)
{
    setKey(QUuid(key));
}

// Goes through the text form, braces included, which the Boost parser accepts. A failed parse
// gives the nil key, and that counts as no key.
boost::uuids::uuid SpeakerModel::uuidKey() const
{
    try {
        return boost::uuids::string_generator()(m_key.toString().toStdString());
    } catch (const std::exception&) {
        return boost::uuids::nil_uuid();
    }
}

// 0 means that there is no device; serialize() also leaves an address of 0 out of the record.
int SpeakerModel::address() const
{
    return m_device ? m_device->getNode().getNodeAddress() : 0;
}

void SpeakerModel::setAddress(int address)
{
    if (!m_device) {
        return;
    }
    // Keeps the low 16 bits, so 65537 becomes 1.
    m_device->getNode().setNodeAddress(static_cast<unsigned short>(address & 0xFFFF));
    emit addressChanged();
}

// Moves the proxies, and the block subscriptions with them, to another device or to none. The
// device already bound is left untouched, without a new subscription.
void SpeakerModel::setDevice(Sarn::Device* device, bool keepValue)
{
    if (device == m_device) {
        return;
    }
    // The old device is unsubscribed with empty flags, while m_subscriptions keeps what was asked
    // for, ready for the new device.
    changeOtherSubscriptions(m_device, {});
    m_device = device;
    m_svLookup.setDevice(device, keepValue);
    if (device) {
        changeOtherSubscriptions(device, m_subscriptions);
    }
    // Comes after the lookup has switched, since the proxies must no longer use the offline device
    // when it is destroyed. When setOfflineDevice makes this call, the two pointers are equal and
    // the new offline device stays.
    if (m_offlineDevice && m_offlineDevice.get() != device) {
        releaseOfflineDevice();
    }
}

// Takes ownership of the device and binds it. A null pointer changes nothing, so the device bound
// before remains.
void SpeakerModel::setOfflineDevice(std::unique_ptr<Sarn::Device> device, bool keepValue)
{
    if (!device) {
        return;
    }
    Sarn::Device* bound = device.get();
    // The former offline device is kept alive in a local until setDevice has moved the proxies off
    // it. It is destroyed when the function returns, after the information has dropped it.
    std::unique_ptr<Sarn::Device> previous = std::move(m_offlineDevice);
    m_offlineDevice = std::move(device);
    setDevice(bound, keepValue);
    if (previous && m_information) {
        m_information->removeDevice(previous.get());
    }
    // Remembered so that releaseOfflineDevice later tells the same object that was current when
    // this device came in.
    m_information = m_system->information();
}

// Callers first move the proxies off the offline device. The information is told while the pointer
// is still valid, then the device is destroyed.
void SpeakerModel::releaseOfflineDevice()
{
    if (m_information) {
        m_information->removeDevice(m_offlineDevice.get());
    }
    m_offlineDevice.reset();
}

bool SpeakerModel::switchOn(Parameter parameter) const
{
    return m_sv[parameter]->value() > 0.5;
}

double SpeakerModel::level(Parameter parameter) const
{
    return m_sv[parameter]->value();
}

QString SpeakerModel::text(Parameter parameter) const
{
    return m_sv[parameter]->getValueAsQString();
}

// Runs write and emits notify only if the proxy sent offlineValueChanged meanwhile, meaning that
// the value stayed here. In the other case the change is announced by valueChanged, through the
// connection from attachProperty, and emitting here as well would announce it twice.
void SpeakerModel::writeAnnounced(Parameter parameter, Notify notify, const std::function<void()>& write)
{
    bool stayedHere = false;
    const QMetaObject::Connection local =
        connect(m_sv[parameter], &DeviceSV::offlineValueChanged, this, [&stayedHere] { stayedHere = true; });
    // The connection refers to this frame: it goes with the frame, also when the write throws.
    const auto forget = qScopeGuard([&local] { disconnect(local); });
    write();
    if (stayedHere) {
        emit(this->*notify)();
    }
}

// Leaves an equal value alone; after a write it emits notify itself, without the offline test of
// writeAnnounced.
void SpeakerModel::writeSwitch(Parameter parameter, bool on, Notify notify)
{
    if (switchOn(parameter) == on) {
        return;
    }
    m_sv[parameter]->setValueByBool(on);
    emit(this->*notify)();
}

void SpeakerModel::writeLevel(Parameter parameter, double value, Notify notify)
{
    // An exact comparison. A current NaN equals nothing, so a new value is then written.
    if (level(parameter) == value) {
        return;
    }
    m_sv[parameter]->setValue(value);
    emit(this->*notify)();
}

void SpeakerModel::writeText(Parameter parameter, const QString& value, Notify notify)
{
    if (text(parameter) == value) {
        return;
    }
    m_sv[parameter]->setValueString(value);
    emit(this->*notify)();
}

double SpeakerModel::gain() const
{
    return level(Gain);
}

bool SpeakerModel::mute() const
{
    return m_sv[Mute]->value() != 0.0;
}

QString SpeakerModel::in1GainDB() const
{
    return text(In1Gain);
}

// --- Groups, gain, mute, locate and equaliser links ------------------------------------------------

void SpeakerModel::setGroup(QmlEnums::GroupTypes group)
{
    if (group != m_group) {
        m_group = group;
        emit inGroupChanged();
    }
}

// Sets the field without inGroupChanged, unlike setGroup.
void SpeakerModel::setDefaultGroup()
{
    m_group = QmlEnums::DevicePool;
}

// The device pool and the system group do not count as being in a group.
bool SpeakerModel::inGroup() const
{
    return m_group != QmlEnums::None && m_group != QmlEnums::DevicePool && m_group != QmlEnums::SystemGroup;
}

// Matches model and group: F1 and F2 may serve as mains or monitors, F3 and F4 as mains only, the
// subwoofers in the two sub groups. The range test needs Monitor1 to Monitor8 to stay consecutive
// in the enumeration.
bool SpeakerModel::allowedGroup(QmlEnums::GroupTypes group) const
{
    const bool mains = group == QmlEnums::RightMain || group == QmlEnums::LeftMain;
    const bool monitor = group >= QmlEnums::Monitor1 && group <= QmlEnums::Monitor8;
    switch (m_type) {
    case TarnF1:
    case TarnF2:
        return mains || monitor;
    case TarnF3:
    case TarnF4:
        return mains;
    case Tarn_S1:
    case Tarn_S2:
        return group == QmlEnums::LeftSubs || group == QmlEnums::RightSubs;
    case UnknownDeviceType:
        break;
    }
    return false;
}

bool SpeakerModel::allowedInGroup(int idGroup) const
{
    return allowedGroup(static_cast<QmlEnums::GroupTypes>(idGroup));
}

bool SpeakerModel::isMonitor() const
{
    return m_group >= QmlEnums::Monitor1 && m_group <= QmlEnums::Monitor8;
}

void SpeakerModel::setWasMatched(bool matched)
{
    m_wasMatched = matched;
    emit wasMatchedChanged();
}

void SpeakerModel::setGain(double gain)
{
    // Written as a negation so that NaN is refused too, since both of its comparisons are false. A
    // value outside the range, such as 1.2, is dropped and not clamped.
    if (!(gain >= 0.0 && gain <= 1.0)) {
        return;
    }
    const double current = m_sv[Gain]->value();
    if (gain != current || std::isnan(current)) {
        writeAnnounced(Gain, &SpeakerModel::gainChanged, [this, gain] { m_sv[Gain]->setValue(gain); });
    }
}

// Asks the device for everything when there is a link. The signal goes out at once in either case,
// so views read the present value again before an answer arrives.
void SpeakerModel::refreshSpeakerGain()
{
    if (ISpeakerLink* outbound = link()) {
        outbound->requestAll(m_device);
    }
    emit gainChanged();
}

void SpeakerModel::setMute(bool mute)
{
    if (mute != switchOn(Mute)) {
        writeAnnounced(Mute, &SpeakerModel::muteChanged, [this, mute] { m_sv[Mute]->setValueByBool(mute); });
    }
}

void SpeakerModel::updateGroupMute()
{
    m_system->memberMuteChanged(m_group);
}

// Without a device, or when nothing changes, neither the link nor the signal is used. The sweep is
// touched only where the application context asks for an audible locate.
void SpeakerModel::setLocateOn(bool on)
{
    if (!m_device || on == m_locateOn) {
        return;
    }
    if (ISpeakerLink* outbound = link()) {
        outbound->locate(m_device, on);
    }
    m_locateOn = on;
    emit locateOnChanged();
    if (!m_appState || !m_appState->audibleLocate()) {
        return;
    }
    if (!on) {
        // Stops the repetition; no false is written to LocateSweep.
        m_sweepTimer.stop();
    } else if (!locateSweepOn()) {
        restartSweep();
    }
}

void SpeakerModel::setLocateSweepOn(bool on)
{
    if (!on) {
        m_sweepTimer.stop();
    } else if (!locateSweepOn()) {
        restartSweep();
    }
}

// Writes the first sweep at once, because the timer's first timeout comes only after a full
// interval. From then on fireSweep writes true again at each timeout until the timer is stopped.
void SpeakerModel::restartSweep()
{
    m_sv[LocateSweep]->setValueByBool(true);
    m_sweepTimer.stop();
    m_sweepTimer.start();
}

void SpeakerModel::fireSweep()
{
    m_sv[LocateSweep]->setValueByBool(true);
}

void SpeakerModel::setFrontLedOn(bool on)
{
    m_sv[FrontLed]->setValueByBool(on);
    emit frontLedOnChanged();
}

void SpeakerModel::toggleLed()
{
    // No signal is emitted here; frontLedOnChanged comes from the proxy's own valueChanged.
    m_sv[FrontLed]->setValueByBool(!switchOn(FrontLed));
}

// Keeps the connection handles, so that disconnectEqSignals removes exactly these and no others on
// the equaliser model. A second call without a disconnect in between would add a second set, and
// each change would be copied twice.
void SpeakerModel::connectEqSignals() const
{
    if (!m_eqModel) {
        return;
    }
    auto* self = const_cast<SpeakerModel*>(this);
    m_eqLinks.append(connect(m_eqModel, &EqModel::flattenChanged, self, &SpeakerModel::adaptFlattened));
    m_eqLinks.append(connect(m_eqModel, &EqModel::bypassedChanged, self, &SpeakerModel::adaptBypassed));
    m_eqLinks.append(connect(m_eqModel, &EqModel::eqBandChanged, self, &SpeakerModel::adaptGroupBand));
}

void SpeakerModel::disconnectEqSignals() const
{
    for (const QMetaObject::Connection& link : std::as_const(m_eqLinks)) {
        disconnect(link);
    }
    m_eqLinks.clear();
}

void SpeakerModel::adaptFlattened()
{
    if (m_eqModel) {
        // The 0 is a filler: adaptGroupBand ignores its first argument and goes by the proxy's
        // path.
        adaptGroupBand(0, &m_eqModel->flattenSV());
    }
}

void SpeakerModel::adaptBypassed()
{
    if (m_eqModel) {
        adaptGroupBand(0, &m_eqModel->bypassSV());
    }
}

// Copies one equaliser value to the other loudspeakers of the selected group. Only the controlling
// loudspeaker does so, which also ends the chain: a member that receives the value and signals its
// own change fails this test and sends nothing back.
void SpeakerModel::adaptGroupBand(int, DeviceSV* source) const
{
    if (!source || m_system->controllingSpeaker() != this) {
        return;
    }
    for (SpeakerModel* speaker : m_system->selectedGroupSpeakers()) {
        if (speaker == this) {
            continue;
        }
        // Looked up by path in the other model, so a loudspeaker that has no such setting is
        // passed over.
        if (DeviceSV* proxy = speaker->m_svLookup.proxy(source->path())) {
            proxy->setValue(source->value());
        }
    }
}

// --- I/O-device inputs ------------------------------------------------------------------------------

QString SpeakerModel::getIoNexaValue(const QString& value, int entry, int field)
{
    // The text is a list of entries split by ';', each with fields split by ':'. Empty entries are
    // skipped but empty fields count: in ";A:1;B:2", entry 0 is "A:1" and its field 1 is "1". An
    // index out of range gives an empty string.
    const QStringList entries = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (entry < 0 || entry >= entries.size()) {
        return QString();
    }
    const QStringList fields = entries[entry].split(QLatin1Char(':'));
    return field >= 0 && field < fields.size() ? fields[field] : QString();
}

// Translates a mixer output into a group: 0 and 1 are left and right, as mains or subs depending
// on the model, and 2 to 9 are the monitors.
QmlEnums::GroupTypes SpeakerModel::groupOfOutput(int output) const
{
    switch (output) {
    case 0:
        return isSub() ? QmlEnums::LeftSubs : QmlEnums::LeftMain;
    case 1:
        return isSub() ? QmlEnums::RightSubs : QmlEnums::RightMain;
    default:
        break;
    }
    if (output >= 2 && output <= 9) {
        // Output 2 is Monitor1 and output 9 is Monitor8; output 4 gives Monitor1 + 2, that is
        // Monitor3. This too needs the monitors to be consecutive.
        return static_cast<QmlEnums::GroupTypes>(QmlEnums::Monitor1 + output - 2);
    }
    return QmlEnums::None;
}

// Finds the mixer output behind an input's text, or gives a negative number if there is none.
// "Rivo:3" gives 3 directly; an empty text has no number and gives -1.
int SpeakerModel::ioNexaUpdateSV(const QString& value) const
{
    QString source = getIoNexaValue(value, 0, 0);
    if (!source.contains(Tarn, Qt::CaseInsensitive)) {
        bool ok = false;
        const int output = getIoNexaValue(value, 0, 1).toInt(&ok);
        return ok ? output : -1;
    }
    // Fed by another loudspeaker: follow the chain of XLR1 sources to the mixer. A loudspeaker
    // met twice means the chain loops back on itself and never reaches the mixer.
    QSet<QString> visited;
    while (source.contains(Tarn, Qt::CaseInsensitive)) {
        if (visited.contains(source)) {
            return -1;
        }
        visited.insert(source);
        const SpeakerModel* feeder = m_system->foundWithIoNexaId(source);
        if (!feeder) {
            // The name stays in source, its conversion to a number below fails, and the result is
            // -1.
            break;
        }
        // Reads what the feeder's assignIoNexaInputs stored: an output number if the mixer feeds
        // it, a name if another loudspeaker does. With "TarnF1_000002:1" here and "2" stored at
        // that feeder, the loop ends and the result is 2.
        source = feeder->m_ioNexaSources.value(InputXLR1);
    }
    bool ok = false;
    const int output = source.toInt(&ok);
    return ok && output >= 0 ? output : -1;
}

// Goes through the three inputs in order. An input without an output keeps its former entry in
// m_ioNexaOutputs, and the last input that has one decides m_auxPort: results 2, -1 and 5 assign
// both groups and leave m_auxPort at 5.
void SpeakerModel::ioNexaUpdate()
{
    const QString texts[IoNexaInputCount] = {ioNexaXLR1(), ioNexaXLR2(), ioNexaRCA()};
    for (int input = 0; input < IoNexaInputCount; ++input) {
        const int output = ioNexaUpdateSV(texts[input]);
        if (output >= 0) {
            m_ioNexaOutputs[input] = output;
            assignGroup(output);
            m_auxPort = output;
        }
    }
}

// Stores a short source per input, which other loudspeakers read when they follow a chain through
// this one. It therefore has to run on the feeders before ioNexaUpdate can resolve a chain.
void SpeakerModel::assignIoNexaInputs()
{
    const QString texts[IoNexaInputCount] = {ioNexaXLR1(), ioNexaXLR2(), ioNexaRCA()};
    for (int input = 0; input < IoNexaInputCount; ++input) {
        // For the mixer the output number in field 1 is kept, otherwise the name in field 0:
        // "Rivo:3" is stored as "3", "TarnF1_000002:1" as "TarnF1_000002".
        const bool mixer = getIoNexaValue(texts[input], 0, 0).contains(Rivo, Qt::CaseInsensitive);
        m_ioNexaSources[input] = getIoNexaValue(texts[input], 0, mixer ? 1 : 0);
    }
}

void SpeakerModel::assignGroup(int output)
{
    const QmlEnums::GroupTypes type = groupOfOutput(output);
    if (type == QmlEnums::None) {
        return;
    }
    // Announced before the group is looked up, so the system hears of the loudspeaker even if the
    // venue has no such group or it is a member already.
    m_system->announceIoNexaSpeaker(name(), true, output, m_image, keyString());
    if (!m_system->findGroupModel(type)) {
        return;
    }
    const QList<SpeakerModel*> members = m_system->groupMembers(type);
    // Compared by id, not by pointer, so that repeated updates do not add the loudspeaker again.
    if (std::any_of(members.begin(), members.end(),
                    [this](const SpeakerModel* member) { return member->id() == m_id; })) {
        return;
    }
    ioNexaDiscoveredSpeaker(type);
}

void SpeakerModel::ioNexaDiscoveredSpeaker(QmlEnums::GroupTypes type)
{
    if (!m_system->findGroupModel(type)) {
        return;
    }
    // With room left, the loudspeaker is passed as its own member: it is taken out of the drop
    // groups it was in and then added to this one.
    if (m_system->groupMembers(type).size() != m_system->groupCapacity(type)) {
        addSpeakerToAssignedGroup(type, this);
        return;
    }
    // The group is full: this loudspeaker takes the place of a member that stands for no
    // loudspeaker on the network (no MAC), preferably one of its own model.
    const auto firstMember = [this, type](auto predicate) -> SpeakerModel* {
        // The members are read anew at each call, since addSpeakerToAssignedGroup changes the
        // group between one search and the next.
        for (SpeakerModel* member : m_system->groupMembers(type)) {
            if (member && predicate(member)) {
                return member;
            }
        }
        return nullptr;
    };
    SpeakerModel* placeholder = firstMember([this](const SpeakerModel* member) {
        return member->m_modelName == m_modelName && member->m_macString.isEmpty();
    });
    if (!placeholder) {
        placeholder = firstMember([](const SpeakerModel* member) { return member->m_macString.isEmpty(); });
    }
    if (placeholder) {
        addSpeakerToAssignedGroup(type, placeholder);
    }
    // Looks at the group after the replacement. If still no member has this key and model name,
    // because no placeholder was there or the change did not take effect, the first member has to
    // give way, whatever it stands for.
    const bool standsForThis = firstMember([this](const SpeakerModel* member) {
        return member->m_key == m_key && member->m_modelName == m_modelName;
    });
    if (!standsForThis) {
        if (SpeakerModel* member = firstMember([](const SpeakerModel*) { return true; })) {
            addSpeakerToAssignedGroup(type, member);
        }
    }
}

// Takes member out of the drop groups and puts this loudspeaker into the group of the given type.
// Without a group or a member nothing is removed.
void SpeakerModel::addSpeakerToAssignedGroup(QmlEnums::GroupTypes type, SpeakerModel* member)
{
    GroupModel* group = m_system->findGroupModel(type);
    if (!group || !member) {
        return;
    }
    m_system->removeDeviceFromDropGroups(member->idString());
    // The position is the number of members counted after the removal, which places the
    // loudspeaker at the end.
    m_system->addToVenue(this, group, int(m_system->groupMembers(type).size()), false);
    setWasMatched(true);
}

void SpeakerModel::clearIoNexaSVs()
{
    for (Parameter input : {IoNexaXLR1, IoNexaXLR2, IoNexaRCA}) {
        m_sv[input]->setValueString(QString());
    }
}

// m_ioNexaPaths is filled by the first known type, so before that nothing is asked for.
void SpeakerModel::requestIoNexaData()
{
    if (ISpeakerLink* outbound = link()) {
        for (const QString& path : qAsConst(m_ioNexaPaths)) {
            outbound->getValue(m_device, path.toStdString());
        }
    }
}

void SpeakerModel::subscribeIoNexaData()
{
    subscribeIoNexa(true);
}

void SpeakerModel::unsubscribeIoNexaData()
{
    subscribeIoNexa(false);
}

void SpeakerModel::subscribeIoNexa(bool on)
{
    if (ISpeakerLink* outbound = link()) {
        for (const QString& path : qAsConst(m_ioNexaPaths)) {
            outbound->subscribe(m_device, path.toStdString(), on);
        }
    }
}

// --- Venue record and transfer ------------------------------------------------------------------------

QStringList SpeakerModel::persistedProperties(bool firstPass) const
{
    // Left out for good: live readings such as meters and clips, and entries such as name, type
    // and address that serialize() and deserialize() handle by hand.
    QStringList excluded{
        QStringLiteral("objectName"),   QStringLiteral("locateSweepOn"), QStringLiteral("preset"),
        QStringLiteral("Id"),           QStringLiteral("address"),       QStringLiteral("name"),
        QStringLiteral("editableName"), QStringLiteral("fake"),          QStringLiteral("type"),
        QStringLiteral("in1Meter"),     QStringLiteral("in2Meter"),      QStringLiteral("rcaMeter"),
        QStringLiteral("ampOut"),       QStringLiteral("in1Clip"),       QStringLiteral("in2Clip"),
        QStringLiteral("rcaMeterClip"), QStringLiteral("ampOutClip"),    QStringLiteral("isNodeOnline")};
    const QStringList inputs{QStringLiteral("in1Gain"), QStringLiteral("in2Gain"), QStringLiteral("in1Mute"),
                             QStringLiteral("in2Mute")};
    // The first pass of deserialize() holds back gain, delay, mute and the input settings until
    // the loudspeaker has joined its group. The second pass, whose list serialize() uses too,
    // includes them, except the input settings on a subwoofer.
    if (firstPass) {
        excluded << QStringLiteral("gain") << QStringLiteral("delay") << QStringLiteral("mute") << inputs;
    } else if (isSub()) {
        excluded << inputs;
    }
    return allPropertiesBut(this, excluded);
}

// Builds the record deserialize() reads. Entries written by hand stand beside the Qt properties,
// and the equaliser has a nested record of its own.
QVariant SpeakerModel::serialize() const
{
    QVariantMap record;
    record.insert(QStringLiteral("group"), int(m_group));
    record.insert(QStringLiteral("modelname"), m_modelName);
    record.insert(QStringLiteral("idString"), idString());
    if (m_device && address() != 0) {
        record.insert(QStringLiteral("ostrelAddress"), address());
    }
    record.insert(QStringLiteral("type"), int(m_type));
    // The name shown: the one the user gave, or the one the loudspeaker reports (its device's),
    // so that the loudspeaker keeps it while it is away.
    const QString shownName = editableName();
    if (!shownName.isEmpty()) {
        record.insert(QStringLiteral("name"), shownName);
    }
    qobject2qvariant(this, record, persistedProperties(false));
    // The group property carries the enumeration; the record holds its number.
    record.insert(QStringLiteral("group"), int(m_group));
    record.insert(QStringLiteral("eqModel"), m_eqModel->serialize());
    return record;
}

// Rebuilds the loudspeaker in a fixed order: model and type attach the proxies, the offline device
// gives them state variables, and only then are values written. Group membership comes between the
// two passes over the properties.
void SpeakerModel::deserialize(const QVariant& value)
{
    QVariantMap record = value.toMap();
    // A number that names no model or no position counts as missing.
    const auto inRange = [&record](const QString& key, int last) {
        bool ok = false;
        const int number = record.value(key).toInt(&ok);
        // Removing the entry lets the defaults below take over: a group number above SubsLR ends
        // up as DevicePool. The limits hold only while Tarn_S2 and SubsLR are the highest values
        // of their enumerations.
        if (record.contains(key) && (!ok || number < 0 || number > last)) {
            record.remove(key);
        }
    };
    inRange(QStringLiteral("type"), Tarn_S2);
    inRange(QStringLiteral("group"), QmlEnums::SubsLR);
    const QString model = record.value(QStringLiteral("modelname")).toString();
    setModel(model);
    setType(static_cast<DeviceType>(record.value(QStringLiteral("type")).toInt()));
    if (TraveskInformation* information = m_system->information()) {
        // Uses both the recorded name and m_modelName, which setModel has just set, so it has to
        // follow that call.
        setOfflineDevice(information->createOfflineDevice(model.toStdString(), m_modelName.toStdString()),
                         false);
    }
    // Levels the bands before the recorded equaliser is read in further down, so a record without
    // equaliser data does not leave earlier bands standing.
    m_eqModel->flattenBands();
    setName(record.value(QStringLiteral("name")).toString());
    // Replaces the id made in construct(). A record without one leaves a null id.
    m_id = record.contains(QStringLiteral("idString"))
               ? QUuid(record.value(QStringLiteral("idString")).toString())
               : QUuid();
    if (record.contains(QStringLiteral("ostrelAddress")) && m_device) {
        m_device->getNode().setNodeAddress(
            static_cast<unsigned short>(record.value(QStringLiteral("ostrelAddress")).toInt() & 0xFFFF));
        emit addressChanged();
    }
    qvariant2qobject(record, this, persistedProperties(true));
    const auto group = static_cast<QmlEnums::GroupTypes>(
        record.value(QStringLiteral("group"), int(QmlEnums::DevicePool)).toInt());
    if (GroupModel* groupModel = m_system->findGroupModel(group)) {
        m_system->addToVenue(this, groupModel, -1, true);
    }
    // Repeats the properties and adds those held back, so that the recorded gain, delay and mute
    // are written after the group was joined.
    qvariant2qobject(record, this, persistedProperties(false));
    m_eqModel->deserialize(record.value(QStringLiteral("eqModel")));
    setDeviceStatus(m_system->foundWithKey(m_key) != nullptr);
}

// While loudspeakers are being edited, the request is handed to the system instead of being sent.
// The argument is not used; the bound device is what counts.
void SpeakerModel::sendDataToDevice(Sarn::Device*)
{
    if (m_system->editSpeakers()) {
        m_system->sendOnRunShow(this);
        return;
    }
    sendSettingsNow();
}

void SpeakerModel::sendSettingsNow()
{
    ISpeakerLink* outbound = link();
    // link() is null without a device, so this one test covers a missing device, a missing link
    // and a missing connection.
    if (!outbound || !outbound->connectionOf(m_device)) {
        return;
    }
    for (const QString& path : m_svLookup.allSendableSVPaths()) {
        const std::string consolePath = path.toStdString();
        outbound->setValue(m_device, ConsolePaths::ostrelFromTravesk(consolePath),
                           m_svLookup.svValue(consolePath));
    }
}

// Pairs each path with its proxy, for writeable settings only. The proxies belong to this model,
// so the list must not outlive it.
std::vector<std::pair<std::string, DeviceSV*>> SpeakerModel::changeableSettings() const
{
    std::vector<std::pair<std::string, DeviceSV*>> settings;
    for (const QString& path : m_svLookup.allSendableSVPaths()) {
        const std::string consolePath = path.toStdString();
        DeviceSV* proxy = m_svLookup.proxy(consolePath);
        if (proxy && proxy->isWriteable()) {
            settings.emplace_back(consolePath, proxy);
        }
    }
    return settings;
}

// Binds a device and makes it take over the settings held here, in four steps: read, bind, write
// back, send.
void SpeakerModel::bindSendingSettings(Sarn::Device* device, bool carryOthers)
{
    // Read before the loudspeaker leaves the device that holds them.
    std::vector<std::pair<DeviceSV*, std::string>> held;
    for (const auto& [path, proxy] : changeableSettings()) {
        held.emplace_back(proxy, proxy->getValueAsStdString());
    }
    setDevice(device, carryOthers);
    // Written where the device's values stand, so that the screens and the venue document hold
    // them at once, and sent, every one of them: one the device reported alike would not be.
    for (const auto& [proxy, text] : held) {
        // Fetched after setDevice, because it now belongs to the new device. A setting that the
        // device lacks or has disabled is skipped, as is one that had no text before.
        Sarn::SVBase* sv = proxy->getSV();
        if (sv && sv->isEnabled() && !text.empty()) {
            sv->setValueFromString(text, Sarn::InternalAddress(), true);
        }
    }
    sendSettingsNow();
}

// Copies the settings below objectPath from another model into the state variables of this one. It
// announces them to listeners but, unlike bindSendingSettings, does not call sendSettingsNow.
void SpeakerModel::holdSettingsOf(const SpeakerModel& source, const QString& objectPath)
{
    for (const QString& path : source.m_svLookup.allSendableSVPaths()) {
        if (!path.startsWith(objectPath)) {
            continue;
        }
        const std::string consolePath = path.toStdString();
        const DeviceSV* from = source.m_svLookup.proxy(consolePath);
        DeviceSV* to = m_svLookup.proxy(consolePath);
        Sarn::SVBase* sv = to && to->isWriteable() ? to->getSV() : nullptr;
        // Needs the setting on both sides, an enabled state variable here and a value there;
        // otherwise the value held here stays.
        if (!from || !sv || !sv->isEnabled() || from->getValueAsStdString().empty()) {
            continue;
        }
        sv->setValueFromString(from->getValueAsStdString(), Sarn::InternalAddress(), true);
        to->announceValue();
    }
}

void SpeakerModel::requestDataFromDevice()
{
    if (m_system->editSpeakers()) {
        m_system->receiveOnRunShow(this);
        return;
    }
    if (ISpeakerLink* outbound = link()) {
        outbound->requestAll(m_device);
    }
}

void SpeakerModel::reset()
{
    m_eqModel->clear();
    for (const QString& path : m_svLookup.allSendableSVPaths()) {
        // The equaliser was already reset by m_eqModel->clear(), so its paths are left out of the
        // return to default values.
        if (path.contains(QLatin1String("Peq"))) {
            continue;
        }
        if (DeviceSV* proxy = m_svLookup.proxy(path.toStdString())) {
            proxy->setValue(proxy->defaultValue());
        }
        emit gainChanged();
    }
}

// --- Meters, subscriptions, online state and firmware ----------------------------------------------

void SpeakerModel::changeSubscriptions(Subscriptions subscriptions)
{
    // Kept so that setKey and setDevice can move the subscriptions to a new key or device without
    // being told them again.
    m_subscriptions = subscriptions;
    changeMetersSubscription(uuidKey(), subscriptions);
    changeOtherSubscriptions(m_device, subscriptions);
}

// Takes the device as an argument because setDevice needs it for the old and the new one in turn.
// Without OtherSubscriptions in the flags the same calls unsubscribe.
void SpeakerModel::changeOtherSubscriptions(Sarn::Device* device, Subscriptions subscriptions)
{
    ISpeakerLink* outbound = device ? m_system->speakerLink() : nullptr;
    if (!outbound) {
        return;
    }
    for (const char* path : BlockPaths) {
        outbound->subscribe(device, path, subscriptions.testFlag(OtherSubscriptions));
    }
}

// Does nothing for a nil key, while offline or without a link. m_subscriptions still holds the
// wish, but it takes a later call to put it into effect.
void SpeakerModel::changeMetersSubscription(const boost::uuids::uuid& key, Subscriptions subscriptions)
{
    ISpeakerLink* outbound = m_system->speakerLink();
    if (key.is_nil() || !online(m_system->context()) || !outbound) {
        return;
    }
    outbound->meters(key, subscriptions.testFlag(MeterSubscriptions));
}

Ostrel3::ConnectionHandle SpeakerModel::connection() const
{
    ISpeakerLink* outbound = link();
    return outbound ? outbound->connectionOf(m_device) : nullptr;
}

// Null without a device or without a link, so callers need one test before they pass m_device on.
ISpeakerLink* SpeakerModel::link() const
{
    return m_device ? m_system->speakerLink() : nullptr;
}

bool SpeakerModel::applicationOnline() const
{
    return online(m_appState);
}

void SpeakerModel::setNodeOnline(bool online)
{
    if (online != m_isNodeOnline) {
        m_isNodeOnline = online;
        // A change in either direction ends locating, which also stops the sweep timer where
        // audible locate is on.
        setLocateOn(false);
        emit isNodeOnlineChanged();
    }
}

// Runs when the application goes on or offline and when the number of loudspeakers found changes.
// The system is told through deviceWentOffline only when the application goes offline under a node
// that was online, and m_isNodeOnline, then false, keeps that from repeating.
void SpeakerModel::isOnlineChanged()
{
    if (applicationOnline()) {
        setNodeOnline(m_system->isFound(this));
    } else if (m_isNodeOnline) {
        setNodeOnline(false);
        m_system->deviceWentOffline(this);
    }
}

void SpeakerModel::setDeviceStatus(bool status)
{
    if (status != m_deviceStatus) {
        m_deviceStatus = status;
        emit deviceStatusChanged(status);
    }
}

void SpeakerModel::updateOnlineDeviceImg(const QString& text, bool online)
{
    // Keeps the part before the bracket: "TarnF1(2)" gives "TarnF1". Without a bracket indexOf
    // gives -1, and left(-1) returns the whole text. A name not in the table ends in an empty
    // image.
    const QString model = text.left(text.indexOf(QLatin1Char('(')));
    m_image = iconOf(typeOfModelName(model), online);
    setDeviceStatus(online);
}

void SpeakerModel::setIpString(const QString& ip)
{
    m_ipString = ip;
    emit ipChanged();
}

void SpeakerModel::setMac(const QString& text)
{
    // Discovery writes the address in braces, "{02:00:7f:00:00:02}"; the model keeps it bare.
    QString mac = text.trimmed();
    if (mac.startsWith(QLatin1Char('{')) && mac.endsWith(QLatin1Char('}'))) {
        mac = mac.mid(1, mac.size() - 2).trimmed();
    }
    m_macString = mac;
    const QStringList parts = mac.split(QLatin1Char(':'));
    // Built from the model name and the last three parts of the address: a TarnF1 with
    // 02:00:7f:00:00:02 becomes "TarnF1_000002". The model name must be set before; an address
    // with fewer than six parts gives an empty id.
    m_ioNexaId = parts.size() >= 6
                     ? m_modelName + QLatin1Char('_') + (parts[3] + parts[4] + parts[5]).toUpper()
                     : QString();
    emit macChanged();
}

void SpeakerModel::setFWVersion(const QString& version)
{
    m_fwVersion = version;
    // Only a match changes the status, setting it to 0; with another version it stays as it was.
    if (!s_cldVersion.isEmpty() && s_cldVersion == version) {
        m_spkFirmStatus = 0;
        emit spkFirmStatusChanged(this);
    }
    emit fwVersionChanged();
}

QString SpeakerModel::cldVersion()
{
    return s_cldVersion;
}

// Affects later calls of setFWVersion; models that already have their version are not compared
// again.
void SpeakerModel::setCLDVersion(const QString& version)
{
    s_cldVersion = version;
}

void SpeakerModel::setSpkFirmStatus(int status)
{
    m_spkFirmStatus = status;
    emit spkFirmStatusChanged(this);
}

void SpeakerModel::setupdateChecked(bool checked)
{
    m_updateChecked = checked;
    emit updateCheckedChanged(checked);
}

void SpeakerModel::setprogressPCT(double percent)
{
    m_progressPCT = percent;
    emit progressPCTChanged(this);
}

void SpeakerModel::setFrmUpdateOfflineSpkStatus(bool status)
{
    m_frmUpdateOfflineSpkStatus = status;
    emit frmUpdateOfflineSpkStatusChanged(status);
}

void SpeakerModel::clear()
{
    // Resets the number without progressPCTChanged.
    m_progressPCT = 0.0;
}

void SpeakerModel::setFake(bool fake)
{
    if (fake != m_fake) {
        m_fake = fake;
        emit fakeChanged();
    }
}

// Takes the loudspeaker out of the selection, the groups, the information and the system, in that
// order, and only then lets it be deleted.
void SpeakerModel::remove()
{
    if (m_system->selectedSpeaker() == this) {
        m_system->setSelectedSpeaker(nullptr);
    } else if (const QList<SpeakerModel*> selected = m_system->selectedGroupSpeakers();
               !selected.isEmpty() && selected.front() == this) {
        m_system->setSelectedGroupType(QmlEnums::None);
    }
    m_system->removeDeviceFromDropGroups(idString());
    // Has to come before setDevice(nullptr), which clears m_device and with it the pointer the
    // information needs.
    if (m_device) {
        if (TraveskInformation* information = m_system->information()) {
            information->removeDevice(m_device);
        }
    }
    setDevice(nullptr, false);
    m_system->deleteSpeaker(this);
    emit deletingModel(this);
    // Deferred until control returns to the event loop, so that receivers of deletingModel and the
    // callers of this method still have a whole object.
    deleteLater();
}

} // namespace Nestra
