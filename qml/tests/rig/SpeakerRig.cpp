/*
 * Builds the application's loudspeaker objects for a test case and, when asked, starts up to two
 * loudspeaker programs on loopback for the application's networking to discover. The constructor
 * makes and connects the models; componentComplete then redirects the discovery addresses, starts
 * networking and launches the programs, in that order, because a program is told the port
 * networking listens on. Afterwards a case works from two sides: through the models, as the
 * screens do, and by text commands to a program, which show what the device itself holds. The uuid
 * a program prints at its start ties it to its speaker model. The waiting methods keep the event
 * loop running, since discovery and parameter traffic need it.
 */
#include "SpeakerRig.h"

#include "App/Ostrel3GuiApplication.h"
#include "App/ServiceLocator.h"
#include "ApplicationState.h"
#include "Constants.h"
#include "GuiApplicationLink.h"
#include "Model/loudspeakers/FileService.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/loudspeakers/TraveskInformation.h"
#include "Model/mixer/MixerModel.h"
#include "Model/parameters/DeviceBuilder.h"
#include "Patience.h"
#include "PrivateDataFolder.h"
#include "TestLoudspeakerProgram.h"
#include "common/NetworkTargets.h"
#include "ostrel3/runtime/COstrel3DLL.h"
#include "ostrel3/transport/OstrelLibraryImpl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QThread>
#include <QUuid>

namespace {

Ostrel3::Ostrel3GuiApplication* bridge()
{
    // Null when the process runs another kind of application object; startNetworking then refuses,
    // so no loudspeaker is started.
    return qobject_cast<Ostrel3::Ostrel3GuiApplication*>(QCoreApplication::instance());
}

void processEvents()
{
    // Handles what is pending for at most about 10 ms, then sleeps 1 ms so that the polling loops
    // built on it don't take a whole processor core.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
}

// Each rig of the process takes the next two addresses, so a loudspeaker program still
// ending never answers a later rig's discovery.
int nextAddressPair()
{
    // Counts over the whole process, not per rig. Pairs run from 0 to 59 and the 61st request gets
    // pair 0 again. A rig without loudspeakers takes none.
    static int pair = 0;
    return pair++ % 60;
}

} // namespace

struct SpeakerRig::Loudspeaker
{
    // The loopback address the program was started on, which deviceAddress gives back.
    QString address;
    // Read from the program's first line and compared with SpeakerModel::key() in loudspeakerOf.
    QUuid key;
    OmbrelTest::TestLoudspeakerProgram program;
};

SpeakerRig::SpeakerRig(QObject* parent)
    : QObject(parent)
    , m_designs{QStringLiteral("TarnF1"), QStringLiteral("TarnS1")}
    , m_dataFolder(std::make_unique<PrivateDataFolder>())
{
    using namespace Nestra;
    // The long-lived objects as the entry point creates and connects them.
    m_builder = std::make_unique<DeviceBuilder>();
    // From here on, objects take earlier ones by pointer or reference, so this order can't be
    // changed freely; the destructor takes them down with the same dependencies in mind.
    m_information = std::make_unique<TraveskInformation>(m_builder.get());
    m_mixer = std::make_unique<MixerModel>();
    m_speakers = std::make_unique<SpeakersModeModel>(m_information.get());
    m_fileService = std::make_unique<FileService>(*m_speakers);
    m_appState = std::make_unique<ApplicationState>(m_speakers.get(), m_fileService.get());
    m_appState->setApplicationLink(std::make_unique<GuiApplicationLink>());
    m_locator = std::make_unique<ServiceLocator>(m_mixer.get(), bridge(), m_speakers.get(), m_appState.get(),
                                                 m_fileService.get());
    // changedList is itself a signal: a changed venue is passed on through it to its own
    // listeners, among them the recheck connected next.
    connect(m_fileService.get(), &FileService::venueChanged, m_speakers.get(),
            &SpeakersModeModel::changedList);
    connect(m_speakers.get(), &SpeakersModeModel::changedList, m_speakers.get(),
            &SpeakersModeModel::recheckAutomatch);
    connect(m_fileService.get(), &FileService::venueChanged, m_speakers.get(),
            &SpeakersModeModel::recheckAutomatch);
    // A change in a speaker, in the list or in its count can alter which speakers match, so both
    // lists trigger the recheck on each of the three signals.
    for (SpeakerListModel* list : {m_speakers->venueSpeakers(), m_speakers->foundSpeakers()}) {
        connect(list, &SpeakerListModel::NotifyModelChanged, m_speakers.get(),
                &SpeakersModeModel::recheckAutomatch);
        connect(list, &SpeakerListModel::NotifyListChanged, m_speakers.get(),
                &SpeakersModeModel::recheckAutomatch);
        connect(list, &SpeakerListModel::countChanged, m_speakers.get(),
                &SpeakersModeModel::recheckAutomatch);
    }
    m_information->initDevices();
    m_appState->setInMixerMode(false);
}

SpeakerRig::~SpeakerRig()
{
    // They end side by side; each is waited for as it is destroyed.
    for (auto& loudspeaker : m_programs) {
        loudspeaker->program.requestEnd();
    }
    // Destroying the entries waits for the programs to end, while the application's networking is
    // still up.
    m_programs.clear();
    // Set once StartNetworking has been called, so a rig without loudspeakers doesn't stop
    // networking it never started.
    if (m_networking) {
        if (auto* application = bridge()) {
            application->StopNetworking();
            QElapsedTimer clock;
            clock.start();
            // Stopping goes on in the background and may need this thread's events, so the loop
            // handles them and gives up after 5 seconds.
            while (!application->IsStopped() && clock.elapsed() < 5000) {
                processEvents();
            }
        }
        using namespace Ombrel;
        NetworkTargets::clearOverride(NetworkTarget::BroadcastAddress);
        NetworkTargets::clearOverride(NetworkTarget::AllHostsAddress);
        NetworkTargets::clearOverride(NetworkTarget::AccessPointAddress);
        NetworkTargets::clearOverride(NetworkTarget::FirmwarePort);
    }
    // As the entry point ends: the locator and the state before the models they reach.
    m_locator.reset();
    m_appState.reset();
    // The file service holds a reference to the loudspeaker model, which was built on the
    // information object, which in turn was built on the builder; each user goes before what it
    // uses.
    m_fileService.reset();
    m_speakers.reset();
    m_mixer.reset();
    m_information.reset();
    m_builder.reset();
}

void SpeakerRig::setLoudspeakers(int count)
{
    // The count isn't checked here; componentComplete lowers anything above two and starts nothing
    // for zero or less.
    if (m_complete || count == m_loudspeakers) {
        return;
    }
    m_loudspeakers = count;
    emit loudspeakersChanged();
}

void SpeakerRig::setAddressBlock(int block)
{
    // The block is the third number of the 127.0.x.y addresses, hence 0 to 255; other values are
    // ignored and the old block stays.
    if (m_complete || block == m_addressBlock || block < 0 || block > 255) {
        return;
    }
    m_addressBlock = block;
    emit addressBlockChanged();
}

void SpeakerRig::setFirstHost(int host)
{
    // The second loudspeaker takes the number after the first, so a first host of 253 still leaves
    // 254 for it in pair 0. componentComplete adds twice the pair number on top.
    if (m_complete || host == m_firstHost || host < 1 || host > 253) {
        return;
    }
    m_firstHost = host;
    emit firstHostChanged();
}

void SpeakerRig::setDesigns(const QStringList& designs)
{
    if (m_complete || designs == m_designs) {
        return;
    }
    m_designs = designs;
    emit designsChanged();
}

Nestra::SpeakerListModel* SpeakerRig::speakerProducts() const
{
    // The lists and groups handed out by these getters belong to the loudspeaker model and must
    // not be used once the rig is gone.
    return m_speakers->products();
}

Nestra::SpeakerListModel* SpeakerRig::foundSpeakers() const
{
    return m_speakers->foundSpeakers();
}

Nestra::SpeakerListModel* SpeakerRig::venueDevices() const
{
    return m_speakers->venueSpeakers();
}

Nestra::GroupModel* SpeakerRig::mainsLeftGroupModel() const
{
    return m_speakers->mainsLeftGroup();
}

Nestra::GroupModel* SpeakerRig::mainsRightGroupModel() const
{
    return m_speakers->mainsRightGroup();
}

Nestra::GroupModel* SpeakerRig::subsLeftGroupModel() const
{
    return m_speakers->subsLeftGroup();
}

Nestra::GroupModel* SpeakerRig::subsRightGroupModel() const
{
    return m_speakers->subsRightGroup();
}

QObject* SpeakerRig::fileService() const
{
    return m_fileService.get();
}

void SpeakerRig::componentComplete()
{
    // Set before anything else, so that the setters above ignore later changes even on a rig
    // without loudspeakers.
    m_complete = true;
    if (m_loudspeakers <= 0) {
        return;
    }
    if (m_loudspeakers > 2) {
        qWarning("SpeakerRig: at most two test loudspeakers can be found; starting two");
        m_loudspeakers = 2;
    }
    const int pair = nextAddressPair();
    const QString first = QStringLiteral("127.0.%1.%2").arg(m_addressBlock).arg(m_firstHost + 2 * pair);
    const QString second = QStringLiteral("127.0.%1.%2").arg(m_addressBlock).arg(m_firstHost + 1 + 2 * pair);
    using namespace Ombrel;
    // Discovery's two targets, broadcast and all-hosts, are pointed at one loudspeaker address
    // each, which is why two is the limit. This must be done before networking starts sending.
    NetworkTargets::setOverride(NetworkTarget::BroadcastAddress, first.toStdString());
    NetworkTargets::setOverride(NetworkTarget::AllHostsAddress, second.toStdString());
    NetworkTargets::setOverride(NetworkTarget::AccessPointAddress, first.toStdString());
    if (!startNetworking()) {
        qWarning("SpeakerRig: the application's networking did not start");
        return;
    }
    const QStringList addresses{first, second};
    for (int index = 0; index < m_loudspeakers; ++index) {
        // A list of designs shorter than the number of loudspeakers is filled up by position: with
        // one design given, the second loudspeaker becomes a TarnS1.
        const QString design = index < m_designs.size()
                                   ? m_designs.at(index)
                                   : (index == 0 ? QStringLiteral("TarnF1") : QStringLiteral("TarnS1"));
        // A program that fails to start is reported and the loop goes on, so the other one can
        // still be used.
        if (!startLoudspeaker(addresses.at(index), design)) {
            qWarning("SpeakerRig: the test loudspeaker %s on %s did not start", qPrintable(design),
                     qPrintable(addresses.at(index)));
        }
    }
}

bool SpeakerRig::startNetworking()
{
    auto* application = bridge();
    if (!application) {
        qWarning("SpeakerRig: the test program's application object is not the protocol bridge");
        return false;
    }
    Ostrel3::Ostrel3GuiApplication::NetworkingOptions options;
    options.adapter = "127.0.0.1";
    // Port 0 lets the system pick a free port; startLoudspeaker asks the library which one it got.
    options.port = 0;
    // A short protocol second: discovery repeats quickly and a silent loudspeaker is dropped
    // after a few seconds.
    options.timings.tick = std::chrono::milliseconds(5);
    // One protocol second lasts 100 ms here, so ten of them pass in a real second, with 20 ticks
    // of 5 ms in each.
    options.timings.second = std::chrono::milliseconds(100);
    options.libraryFactory = [] {
        auto* library = new Ostrel3::OstrelLibraryImpl();
        library->SetConsolePort(0);
        return library;
    };
    application->SetNetworkingOptions(options);
    application->StartNetworking(0);
    // Set before the wait, so the destructor stops networking even when the driver didn't appear
    // in time.
    m_networking = true;
    QElapsedTimer clock;
    clock.start();
    // The protocol driver appears some time after StartNetworking returns, and startLoudspeaker
    // needs it for the port.
    while (!application->GetProtocolDriver() && clock.elapsed() < 5000) {
        processEvents();
    }
    return application->GetProtocolDriver() != nullptr;
}

bool SpeakerRig::startLoudspeaker(const QString& address, const QString& design)
{
    // Follows the pointers unchecked: call this only after startNetworking returned true.
    const std::uint16_t port =
        bridge()->GetProtocolDriver()->GetLibrary()->GetListeningPort(Ostrel3::TRANSPORT_UDP);
    auto loudspeaker = std::make_unique<Loudspeaker>();
    loudspeaker->address = address;
    // Its first line names it: class, "name", uuid, " on " address ...
    const QString identity = loudspeaker->program.start(address, port, m_firmwarePort, design);
    const int on = identity.indexOf(QLatin1String(" on "));
    // The uuid is the last word before " on ", so it is found by searching backwards from there;
    // spaces in the quoted name in front of it do no harm.
    const int space = identity.lastIndexOf(QLatin1Char(' '), on - 1);
    // Returning here destroys the program again and leaves it out of m_programs, so the index
    // arguments of the methods below count the programs kept, not the addresses tried.
    if (on < 0 || space < 0) {
        qWarning("SpeakerRig: unexpected first line of the test loudspeaker: %s", qPrintable(identity));
        return false;
    }
    loudspeaker->key = QUuid(identity.mid(space + 1, on - space - 1));
    // The first loudspeaker's upload port (", upload N)") is taken by the others too, each on its
    // own address, and is where the application sends firmware.
    const int upload = identity.lastIndexOf(QLatin1String("upload "));
    // For a line ending in "upload 4000)" the text after the 7 characters of "upload " is "4000)",
    // and without the bracket it gives port 4000. Later programs find m_firmwarePort set and are
    // started with it.
    if (m_firmwarePort == 0 && upload > 0) {
        m_firmwarePort = identity.mid(upload + 7).remove(QLatin1Char(')')).toUShort();
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::FirmwarePort,
                                            std::to_string(m_firmwarePort));
    }
    m_programs.push_back(std::move(loudspeaker));
    // A uuid that can't be read gives a null key and false, but the program stays in the list and
    // is ended by the destructor.
    return !m_programs.back()->key.isNull();
}

bool SpeakerRig::waitForFound(int n, int ms)
{
    QElapsedTimer clock;
    clock.start();
    // patientMs turns the caller's limit into the one used. The count is taken again after the
    // loop, so a loudspeaker found in the last turn still counts.
    while (foundSpeakers()->rowCount() < n && clock.elapsed() < OmbrelTest::patientMs(ms)) {
        processEvents();
    }
    return foundSpeakers()->rowCount() >= n;
}

Nestra::SpeakerModel* SpeakerRig::speakerByName(const QString& name) const
{
    // The order decides between equal names: a found speaker wins over one in the venue, and that
    // one over a product.
    for (Nestra::SpeakerListModel* list : {foundSpeakers(), venueDevices(), speakerProducts()}) {
        for (Nestra::SpeakerModel* speaker : list->speakers()) {
            if (speaker && speaker->name() == name) {
                return speaker;
            }
        }
    }
    return nullptr;
}

Nestra::SpeakerModel* SpeakerRig::speakerByModel(const QString& modelName) const
{
    // Products and real speakers can share a model name, so the products are searched last and are
    // returned when neither of the other lists has a match.
    for (Nestra::SpeakerListModel* list : {foundSpeakers(), venueDevices(), speakerProducts()}) {
        for (Nestra::SpeakerModel* speaker : list->speakers()) {
            if (speaker && speaker->modelName() == modelName) {
                return speaker;
            }
        }
    }
    return nullptr;
}

Nestra::SpeakerModel* SpeakerRig::placeInGroup(Nestra::SpeakerModel* speaker, int groupType, int slot)
{
    Nestra::GroupModel* group =
        m_speakers->findGroupModel(static_cast<Nestra::QmlEnums::GroupTypes>(groupType));
    // Checked before anything is moved, so a refused call leaves the speaker where it was. A full
    // group refuses even a speaker it already holds.
    if (!speaker || !group || group->count() >= group->maxDevices()) {
        return nullptr;
    }
    // A negative slot means the end: in a group of two the speaker goes to slot 2, counted from 0.
    const int target = slot < 0 ? group->count() : slot;
    // A product is a catalogue entry, so the model makes a design-mode speaker from it; a speaker
    // from elsewhere is itself moved by the lines below.
    if (speakerProducts()->speakers().contains(speaker)) {
        return m_speakers->newDesignModeSpeaker(speaker, group, target);
    }
    // Taken out of its present group first, so that a move doesn't leave it in two groups.
    m_speakers->removeDeviceFromDropGroups(speaker->idString());
    return m_speakers->dropFoundSpeaker(speaker, group, target);
}

Nestra::SpeakerModel* SpeakerRig::addProduct(const QString& modelName)
{
    for (Nestra::SpeakerModel* product : speakerProducts()->speakers()) {
        if (product && product->modelName() == modelName) {
            Nestra::SpeakerModel* speaker = m_speakers->duplicateSpeaker(product);
            speaker->setName(QString());
            m_speakers->addSpeaker(speaker);
            // Remembered so that reset can take it offline; no program stands behind it whose
            // silence would do that.
            m_offline.append(speaker);
            return speaker;
        }
    }
    return nullptr;
}

SpeakerRig::Loudspeaker* SpeakerRig::loudspeakerOf(Nestra::SpeakerModel* speaker) const
{
    if (!speaker) {
        return nullptr;
    }
    // Compares uuids, not names or addresses. The pointer returned belongs to m_programs and stays
    // good until the rig is destroyed.
    for (const auto& loudspeaker : m_programs) {
        if (loudspeaker->key == speaker->key()) {
            return loudspeaker.get();
        }
    }
    return nullptr;
}

QString SpeakerRig::deviceStatus(Nestra::SpeakerModel* speaker)
{
    Loudspeaker* loudspeaker = loudspeakerOf(speaker);
    return loudspeaker ? loudspeaker->program.ask(QStringLiteral("status")) : QString();
}

void SpeakerRig::holdFirmwareUploads(int bytes)
{
    // Goes to the programs one after another, so an upload is held whichever loudspeaker it is
    // sent to.
    for (const std::unique_ptr<Loudspeaker>& loudspeaker : m_programs) {
        loudspeaker->program.ask(QStringLiteral("hold ") + QString::number(bytes));
    }
}

void SpeakerRig::releaseFirmwareUploads()
{
    for (const std::unique_ptr<Loudspeaker>& loudspeaker : m_programs) {
        loudspeaker->program.ask(QStringLiteral("release"));
    }
}

QString SpeakerRig::deviceValue(Nestra::SpeakerModel* speaker, const QString& path)
{
    Loudspeaker* loudspeaker = loudspeakerOf(speaker);
    return loudspeaker ? loudspeaker->program.ask(QStringLiteral("get ") + path) : QString();
}

QString SpeakerRig::loudspeakerValue(int index, const QString& path)
{
    // An index outside the started programs gives an empty string, like a speaker without a
    // program in deviceValue.
    if (index < 0 || index >= static_cast<int>(m_programs.size())) {
        return QString();
    }
    return m_programs[static_cast<std::size_t>(index)]->program.ask(QStringLiteral("get ") + path);
}

bool SpeakerRig::setLoudspeakerSilent(int index, bool silent)
{
    // The command and "status" go out in one ask, so a non-empty answer shows that the program has
    // got past the command.
    if (index < 0 || index >= static_cast<int>(m_programs.size())) {
        return false;
    }
    // Neither answers; the status behind it does.
    return !m_programs[static_cast<std::size_t>(index)]
                ->program.ask(QLatin1String(silent ? "silent" : "back") + QStringLiteral("\nstatus"))
                .isEmpty();
}

bool SpeakerRig::setLoudspeakerValue(int index, const QString& path, const QString& value)
{
    if (index < 0 || index >= static_cast<int>(m_programs.size())) {
        return false;
    }
    OmbrelTest::TestLoudspeakerProgram& program = m_programs[static_cast<std::size_t>(index)]->program;
    // "set" answers only a refusal; the "get" behind it always answers.
    if (program.ask(QStringLiteral("set ") + path + QLatin1Char(' ') + value + QStringLiteral("\nget ") +
                    path) == QLatin1String("not set")) {
        // After a refusal the answer to "get" is still to come; this empty ask takes it, or the
        // next question would receive it as its own answer.
        program.ask(QString());
        return false;
    }
    return true;
}

QVariantMap SpeakerRig::loudspeakerNetwork(int index)
{
    if (index < 0 || index >= static_cast<int>(m_programs.size())) {
        return {};
    }
    const QString reply = m_programs[static_cast<std::size_t>(index)]->program.ask(QStringLiteral("network"));
    // A reply that isn't a JSON object ends up as an empty map, the same as an index out of range.
    return QJsonDocument::fromJson(reply.toUtf8()).object().toVariantMap();
}

bool SpeakerRig::waitForDeviceValue(Nestra::SpeakerModel* speaker, const QString& path, const QString& value,
                                    int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < OmbrelTest::patientMs(ms)) {
        if (deviceValue(speaker, path) == value) {
            return true;
        }
        // Ten turns of the event loop between questions let the application send its change;
        // asking alone would never move it on. A speaker without a program reads as empty, so
        // waiting for a non-empty value then lasts the full time.
        for (int turn = 0; turn < 10; ++turn) {
            processEvents();
        }
    }
    return deviceValue(speaker, path) == value;
}

bool SpeakerRig::setDeviceValue(Nestra::SpeakerModel* speaker, const QString& path, const QString& value)
{
    Loudspeaker* loudspeaker = loudspeakerOf(speaker);
    if (!loudspeaker) {
        return false;
    }
    // "set" answers only a refusal; the "get" behind it always answers.
    const QString answer = loudspeaker->program.ask(QStringLiteral("set ") + path + QLatin1Char(' ') + value +
                                                    QStringLiteral("\nget ") + path);
    if (answer == QLatin1String("not set")) {
        // Takes the pending answer to "get", as in setLoudspeakerValue.
        loudspeaker->program.ask(QString());
        return false;
    }
    return true;
}

QString SpeakerRig::deviceAddress(Nestra::SpeakerModel* speaker) const
{
    Loudspeaker* loudspeaker = loudspeakerOf(speaker);
    return loudspeaker ? loudspeaker->address : QString();
}

void SpeakerRig::reset()
{
    // The selection is cleared before the speakers, so it doesn't point at one that is being
    // removed.
    m_speakers->setSelectedSpeaker(nullptr);
    m_speakers->setSelectedGroupType(Nestra::QmlEnums::None);
    m_speakers->clearSpeakers();
    // The entries are QPointers, so a speaker already deleted reads as null here and is skipped.
    for (const QPointer<Nestra::SpeakerModel>& speaker : qAsConst(m_offline)) {
        if (speaker) {
            m_speakers->deviceWentOffline(speaker);
        }
    }
    m_offline.clear();
    m_speakers->setEditSpeakers(true);
    m_speakers->setMatchMode(Nestra::SpeakersModeModel::Unknown);
    m_appState->setAppMode(Nestra::ApplicationState::SetupMode);
    m_appState->setPageState(Nestra::ApplicationState::Speakers);
    // Networking and the programs keep running through a reset, so discovered loudspeakers may
    // still be listed; the panel shows them if there are any and the products if not.
    m_appState->setDevPanelState(foundSpeakers()->rowCount() > 0 ? Nestra::ApplicationState::Found
                                                                 : Nestra::ApplicationState::Products);
    // Loudspeakers that removed themselves go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SpeakerRig::run(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        processEvents();
    }
}

void SpeakerRig::setProvisioningStopDelayMs(int ms)
{
    m_appState->setProvisioningStopDelayMs(ms);
}

QVariant SpeakerRig::storedSpeakerSetting(const QString& key) const
{
    // Opened anew under the application's own names, so it reads the same store; a key that isn't
    // there gives an invalid QVariant, which differs from a stored empty value.
    const QSettings store(speakerSettingsOrganization, speakerSettingsApplication);
    return store.value(key);
}
