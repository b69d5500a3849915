/*
 * Reads the XML device definitions into the framework and the device builder, and keeps a map from
 * each known device to the view the screens show for it. initDevices has to run before devices are
 * built, since the builder gets its configurations and its factory there. Online and offline
 * devices enter through addDevice and leave through removeDevice; the map keys are plain pointers
 * that the searches follow, so a device must leave before it is destroyed. The views are children
 * of this object and share its outlet.
 */
#include "Model/loudspeakers/TraveskInformation.h"

#include "Constants.h"
#include "Model/parameters/DeviceBuilder.h"
#include "sarn/core/DABuiltInInterfaces.h"
#include "sarn/core/DeviceAbstractionFactory.h"
#include "sarn/core/DeviceAbstractionInterface.h"
#include "sarn/laws/ControlLawFactory.h"
#include "sarn/laws/VomoControlLaws.h"
#include "sarn/readers/CDesignParser.h"
#include "sarn/readers/CPOClassInfo.h"
#include "sarn/readers/CPOParser.h"
#include "sarn/readers/DAParser.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/RecallTable.h"

#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>

#include <exception>
#include <random>

namespace Nestra {

namespace {

Q_LOGGING_CATEGORY(lcDefinitions, "ombrel.definitions")

// The document's text as 8-bit text, up to its first NUL; an entry that cannot be opened gives
// no text and is passed over.
bool readText(const QString& path, std::string& text)
{
    // Text mode turns CR LF line ends into LF, so the readers see the same text whichever way the
    // document was saved.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    const QByteArray bytes = file.readAll();
    text.assign(bytes.constData(), qstrnlen(bytes.constData(), static_cast<uint>(bytes.size())));
    return true;
}

} // namespace

TraveskInformation::TraveskInformation(DeviceBuilder* builder, QObject* parent)
    : QObject(parent)
    , m_builder(builder)
    , m_factory(std::make_unique<Sarn::DeviceAbstractionFactory>())
    , m_random([generator = std::mt19937(std::random_device()())]() mutable {
        // The generator lives inside the closure, and mutable lets each call advance it. It is
        // seeded once, here.
        return static_cast<unsigned>(generator());
    })
{}

// Defaulted here and not in the header, because destroying the factory's unique_ptr needs the
// complete type, which the header only declares.
TraveskInformation::~TraveskInformation() = default;

// Runs one reader over the documents of a folder and its subfolders. The try block sits inside the
// loop, so an exception ends one document and not the run.
template <typename Read>
void TraveskInformation::readFolder(const QString& folder, Read read)
{
    QDirIterator entries(m_definitionRoot + QLatin1Char('/') + folder, QDir::Files,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        std::string text;
        // The suffix test minds letter case, so "A.XML" is passed over. A file that cannot be
        // opened is skipped without an entry in the load errors.
        if (!path.endsWith(QLatin1String(".xml")) || !readText(path, text)) {
            continue;
        }
        try {
            read(text);
        } catch (const std::exception& error) {
            reportFailure(path, QString::fromUtf8(error.what()).trimmed());
        } catch (...) {
            reportFailure(path, QStringLiteral("unknown error"));
        }
    }
}

void TraveskInformation::reportFailure(const QString& path, const QString& message)
{
    // The same line goes to the log and to the list the application can show, so both name the
    // document alike.
    const QString line = path + QStringLiteral(": ") + message;
    qCWarning(lcDefinitions).noquote() << "Device definition not loaded:" << line;
    m_loadErrors.append(line);
}

void TraveskInformation::initDevices()
{
    // The order matters: interfaces first, then the laws and processing objects, and the
    // configurations last, whose parser is constructed from the processing-object parser.
    const Sarn::DAParser daParser;
    readFolder(QStringLiteral("DeviceAbstractions"), [&](const std::string& text) {
        m_factory->addInterface(daParser.vParseDefinitionData(text));
    });
    m_factory->addInterface(std::make_unique<Sarn::DA_HalvenmooSensorInterface>());
    m_factory->addInterface(std::make_unique<Sarn::DA_HalvenmoorParamInterface>());

    // The loudspeakers' classes name the signal-processing laws.
    if (!Sarn::ControlLawFactory::hasControlLaw(Sarn::OstString("VomoPeqFrequency"))) {
        // The law registry is reached through static calls and outlives this object, so one law is
        // looked up as a sign that the set is already there; a second run then does not add it
        // again.
        Sarn::add_VomoControlLaws();
    }
    const Sarn::CPOParser poParser;
    // One table collects the classes of all the documents, and ends with this call.
    Sarn::CPOClassInfo classInfo;
    readFolder(QStringLiteral("ProcessingObjects"),
               [&](const std::string& text) { poParser.vParseDefinitionData(classInfo, text); });

    if (m_builder) {
        const Sarn::CDesignParser designParser(poParser);
        readFolder(QStringLiteral("ConfigurationFiles"), [&](const std::string& text) {
            // The parser wants somewhere to put recall data; each document gets a fresh table,
            // dropped when the reader returns.
            Sarn::RecallTable discarded;
            designParser.vParseString(text, m_builder->configurations(), discarded);
        });
        // The builder gets a plain pointer while this object keeps the ownership, so the builder
        // must not use the factory after this object is gone.
        m_builder->setFactory(m_factory.get());
    }
}

std::string TraveskInformation::ConvertToTraveskModelName(const std::string& model)
{
    return model2configName.value(model, model);
}

void TraveskInformation::SetupDevice(Sarn::Device& device, const std::string& configurationName) const
{
    if (m_builder) {
        m_builder->SetupDevice(device, Sarn::OstString(configurationName));
    }
}

void TraveskInformation::addDevice(Sarn::Device* device, const std::string& name)
{
    // The node address is what identifies a device here. The same device entered twice finds its
    // own address and is refused, and so is another device object for that address.
    if (!device || findByNodeAddress(device->getNode().getNodeAddress())) {
        return;
    }
    auto* view = new TraveskDevice(device, name, this);
    // A view made now takes the current outlet; later changes reach it through setOutlet.
    view->setOutlet(m_outlet);
    m_devices.emplace(device, view);
    emit devicesChanged();
}

void TraveskInformation::setOutlet(IValueOutlet* outlet)
{
    m_outlet = outlet;
    for (const auto& entry : m_devices) {
        entry.second->setOutlet(outlet);
    }
}

// Call it while the device is still alive: the searches by address and by id follow the stored
// pointers, so an entry left behind would be read after the device is destroyed.
void TraveskInformation::removeDevice(Sarn::Device* device)
{
    const auto entry = m_devices.find(device);
    if (entry == m_devices.end()) {
        return;
    }
    // The screens may still hold the view: its proxies must not reach the device any more.
    entry->second->setDevice(nullptr);
    m_devices.erase(entry);
}

Sarn::Device* TraveskInformation::findByNodeAddress(unsigned short address) const
{
    for (const auto& entry : m_devices) {
        if (entry.first->getNode().getNodeAddress() == address) {
            return entry.first;
        }
    }
    return nullptr;
}

Sarn::Device* TraveskInformation::findByDeviceId(std::uint32_t id) const
{
    for (const auto& entry : m_devices) {
        if (entry.first->getDeviceId() == id) {
            return entry.first;
        }
    }
    return nullptr;
}

TraveskDevice* TraveskInformation::viewOf(Sarn::Device* device) const
{
    const auto entry = m_devices.find(device);
    return entry == m_devices.end() ? nullptr : entry->second;
}

QQmlListProperty<TraveskDevice> TraveskInformation::devices()
{
    // Read live from the map, so that a list the screens hold never goes stale.
    const auto count = [](QQmlListProperty<TraveskDevice>* list) {
        return static_cast<int>(static_cast<TraveskInformation*>(list->object)->m_devices.size());
    };
    const auto at = [](QQmlListProperty<TraveskDevice>* list, int index) -> TraveskDevice* {
        const auto& devices = static_cast<TraveskInformation*>(list->object)->m_devices;
        // The map may have shrunk since the screen asked for the count, so an index past the end
        // gives null.
        if (index < 0 || index >= static_cast<int>(devices.size())) {
            return nullptr;
        }
        // Map iterators only step, so this walks from the start. The order is that of the device
        // pointers, not the order of entry.
        return std::next(devices.begin(), index)->second;
    };
    return QQmlListProperty<TraveskDevice>(this, nullptr, count, at);
}

std::unique_ptr<Sarn::Device> TraveskInformation::createOfflineDevice(const std::string& name,
                                                                      const std::string& model)
{
    if (!m_builder) {
        return nullptr;
    }
    // A drawn 0 would leave the choice to the builder's own counter, which knows nothing of
    // the devices entered here: it is drawn again like a taken one.
    unsigned short nodeAddress = 0;
    do {
        // The remainder brings a draw into 16 bits: 70000 gives 4464. The loop ends only when the
        // source yields a free value other than 0, so a replaced random source must do so sooner
        // or later.
        nodeAddress = static_cast<unsigned short>(m_random() % 65536);
    } while (nodeAddress == 0 || findByNodeAddress(nodeAddress));
    std::uint32_t deviceId = 0;
    do {
        // The id is drawn from the same 16-bit range as the address, although its type is wider,
        // and is checked on its own: the two numbers need not match.
        deviceId = m_random() % 65536;
    } while (deviceId == 0 || findByDeviceId(deviceId));

    // Entered only after it is built, so an exception from the builder leaves the map as it was.
    std::unique_ptr<Sarn::Device> device = m_builder->CreateNewDevice(
        nodeAddress, Sarn::OstString(name), Sarn::OstString(ConvertToTraveskModelName(model)),
        static_cast<int>(deviceId));
    // The view's name is a fallback for a device without a name of its own, hence the model only
    // in that case. The map gets the plain pointer; ownership goes to the caller.
    addDevice(device.get(), device->getName().empty() ? model : std::string());
    return device;
}

} // namespace Nestra
