/*
 * Builds real mixer models over a private data folder and runs them either linked to a fake mixer
 * or offline, a choice fixed once the component is complete. Linked, the commands the fake
 * received are the record of what was sent; offline, the rig records the lines the link is asked
 * to send, and replies are parsed in directly. Waits run the event loop in short slices until a
 * condition holds or a deadline passes. A count of taken lines separates those already dealt with
 * from those a case has yet to check.
 */
#include "MixerRig.h"

#include "ApplicationState.h"
#include "FakeMixer.h"
#include "GuiApplicationLink.h"
#include "MixerLink/MixerConnect.h"
#include "MixerLink/MixerLinkTimings.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/mixer/AuxSendsModel.h"
#include "Model/mixer/DeviceViewModel.h"
#include "Model/mixer/GraphicEQModel.h"
#include "Model/mixer/InstrumentCluster.h"
#include "Model/mixer/IoNexaDiscoveryThread.h"
#include "Model/mixer/MasterAux.h"
#include "Model/mixer/MediaPlayer.h"
#include "Model/mixer/MixOutsModel.h"
#include "Model/mixer/MixerModel.h"
#include "Patience.h"
#include "PrivateDataFolder.h"
#include "common/NetworkTargets.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QThread>

MixerRig::MixerRig(QObject* parent)
    : QObject(parent)
    , m_dataFolder(std::make_unique<PrivateDataFolder>())
    , m_appState(std::make_unique<Nestra::ApplicationState>())
{
    m_appState->setApplicationLink(std::make_unique<Nestra::GuiApplicationLink>());
}

MixerRig::~MixerRig()
{
    // The models built on m_model or m_speakers go before those two. The fake goes after the
    // model, so that its connection still has a peer while it ends.
    m_ioNexaDiscovery.reset();
    m_instrumentCluster.reset();
    m_mixOuts.reset();
    m_masterAux.reset();
    m_deviceView.reset();
    m_auxSends.reset();
    m_mediaPlayer.reset();
    m_model.reset();
    m_speakers.reset();
    m_fake.reset();
    Ombrel::NetworkTargets::clearOverride(Ombrel::NetworkTarget::MixerPort);
}

void MixerRig::setLinked(bool linked)
{
    // create() reads the setting once, so a later change would have no effect; it is ignored
    // without a signal. The type and the address follow the same rule.
    if (m_complete || linked == m_linked) {
        return;
    }
    m_linked = linked;
    emit linkedChanged();
}

void MixerRig::setMixerType(const QString& token)
{
    if (m_complete || token == m_mixerType) {
        return;
    }
    m_mixerType = token;
    emit mixerTypeChanged();
}

void MixerRig::setMixerAddress(const QString& address)
{
    if (m_complete || address == m_mixerAddress) {
        return;
    }
    m_mixerAddress = address;
    emit mixerAddressChanged();
}

void MixerRig::componentComplete()
{
    m_complete = true;
    create();
}

void MixerRig::create()
{
    Nestra::MixerLinkTimings timings;
    if (m_linked) {
        // Port 0 leaves the choice to the system; the actual port is published as an override
        // before any model is made.
        m_fake = std::make_unique<FakeMixer>("SETS^model^" + m_mixerType.toLatin1() + "\n",
                                             QHostAddress(m_mixerAddress), 0);
        m_fake->answerKeepAlive = true;
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(m_fake->port()));
        // Short pauses keep the linked start quick. The offline rig keeps the default timings.
        timings.reconnectPauseMs = 50;
        timings.sessionStartPauseMs = 50;
        timings.allCommandsWindowMs = 300;
        // The fake mixer is silent between its answers where a mixer would send its meters:
        // a case that takes its time on a busy machine must not see the link dropped.
        timings.watchdogMs = 600000;
        // 600000 ms is ten minutes, far longer than the 5000 ms waits further down.
        timings.openingMs = 600000;
    }
    // The timings are handed over at construction, so they must be complete by now.
    m_model = std::make_unique<Nestra::MixerModel>(timings);
    m_mediaPlayer = std::make_unique<Nestra::MediaPlayer>(m_model.get());
    m_auxSends = std::make_unique<Nestra::AuxSendsModel>(m_model.get());
    m_speakers = std::make_unique<Nestra::SpeakersModeModel>();
    m_deviceView = std::make_unique<Nestra::DeviceViewModel>(m_model.get());
    // Takes both models by reference, so m_model and m_speakers must exist before it and outlive
    // it.
    m_masterAux = std::make_unique<Nestra::MasterAux>(*m_model, *m_speakers);
    m_mixOuts = std::make_unique<Nestra::MixOutsModel>(*m_model, *m_speakers);
    m_instrumentCluster = std::make_unique<Nestra::InstrumentCluster>();
    m_ioNexaDiscovery = std::make_unique<Nestra::IoNexaDiscoveryThread>(*m_model, *m_speakers);
    // As the entry point wires them.
    connect(m_model.get(), &Nestra::MixerModel::selectedAuxIndexChanged, m_mediaPlayer.get(),
            &Nestra::MediaPlayer::setSelectedAuxIndex);
    m_appState->setMixerModelProperty(m_model.get());
    // A stored system, built as the application builds one.
    const QString systemFolder = m_dataFolder->path() + QStringLiteral("/system");
    QDir().mkpath(systemFolder);
    m_model->finishLoading(systemFolder, Nestra::MixerModel::rivoModelFromString(m_mixerType));
    if (m_linked) {
        // Connected before the link is opened, so that the signal cannot be missed.
        connect(m_model.get(), &Nestra::MixerModel::allCommandsReceived, this, [this] { m_settled = true; });
        m_model->connectToDevice(m_mixerAddress, m_mixerType);
    } else {
        // Offline nobody reports the mixer's type; the aux list follows the rig's.
        m_masterAux->updateAuxes(m_mixerType);
        // The direct connection records a line in the moment it is requested, so a case can check
        // it without running the event loop. The slot runs on whichever thread emits, hence the
        // mutex. Lines requested before this point, while the models were loading, are not
        // recorded.
        connect(
            m_model->mixerConnect(), &Nestra::MixerConnect::requestAppendCommand, this,
            [this](const QByteArray& line) {
                QMutexLocker lock(&m_mutex);
                m_offlineLines.append(line);
            },
            Qt::DirectConnection);
    }
    // Announced last, when the models are loaded and wired, so that bindings do not read a
    // half-built rig.
    emit mediaPlayerChanged();
    emit mixerModelChanged();
}

QObject* MixerRig::auxSendModel() const
{
    return m_auxSends.get();
}

QObject* MixerRig::masterAux() const
{
    return m_masterAux.get();
}

QObject* MixerRig::deviceViewModel() const
{
    return m_deviceView.get();
}

QObject* MixerRig::mixOutModel() const
{
    return m_mixOuts.get();
}

QObject* MixerRig::instrumentCluster() const
{
    return m_instrumentCluster.get();
}

QObject* MixerRig::ioNexaDiscoveryThread() const
{
    return m_ioNexaDiscovery.get();
}

QObject* MixerRig::speakersModel() const
{
    return m_speakers.get();
}

QObject* MixerRig::geqModel() const
{
    return m_model ? m_model->geqModel() : nullptr;
}

bool MixerRig::waitForConnection(int ms)
{
    // Offline there is nothing to wait for, and no lines are taken either.
    if (!m_linked) {
        return true;
    }
    QDeadlineTimer deadline(OmbrelTest::patientMs(ms));
    // Ready takes three things: the commands have arrived, the model has the rig's mixer type and
    // the first channel exists.
    const auto ready = [this] {
        return m_settled && m_model->rivoModel() == Nestra::MixerModel::rivoModelFromString(m_mixerType) &&
               m_model->channelAt(0) != nullptr;
    };
    while (!ready() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    // The lines of the session's start are taken here, even after a timeout, so that a case then
    // sees just what its own actions send.
    takeLines();
    return ready();
}

QList<QByteArray> MixerRig::allLines() const
{
    if (m_fake) {
        return m_fake->commands();
    }
    // Guards against the recording slot; the caller gets a copy and needs no lock.
    QMutexLocker lock(&m_mutex);
    return m_offlineLines;
}

QStringList MixerRig::sentLines() const
{
    QStringList result;
    const QList<QByteArray> lines = allLines();
    // m_taken is the index of the first line not yet taken: with 12 lines and 10 taken, the lines
    // at 10 and 11 are returned.
    for (int i = m_taken; i < lines.size(); ++i) {
        result.append(QString::fromUtf8(lines.at(i)));
    }
    return result;
}

QStringList MixerRig::takeLines()
{
    const QStringList result = sentLines();
    // Advances by what is returned, not by the current total, so a line that arrives in between is
    // kept for the next call.
    m_taken += result.size();
    return result;
}

bool MixerRig::waitForLine(const QString& text, int ms)
{
    QDeadlineTimer deadline(OmbrelTest::patientMs(ms));
    // The whole line must match, not a part of it. Lines already taken do not count, and a line
    // found here stays untaken.
    while (!sentLines().contains(text)) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

bool MixerRig::waitUntilRead()
{
    // Marks of our own, clear of the session's.
    static quint64 mark = quint64(1) << 40;
    // The counter is static, so marks do not repeat between calls or rigs; the first one used is
    // 2^40 + 1.
    const quint64 awaited = ++mark;
    Nestra::MixerConnect& link = *m_model->mixerConnect();
    bool read = false;
    // Listens before asking, so that a quick delivery is not missed. Other marks may be reported
    // meanwhile and are passed over.
    const QMetaObject::Connection heard = QObject::connect(
        &link, &Nestra::MixerConnect::delivered, [&](quint64 each) { read = read || each == awaited; });
    link.awaitDelivery(awaited, link.toldSession());
    QDeadlineTimer deadline(OmbrelTest::patientMs(5000));
    while (!read && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    // The lambda refers to locals of this call, so the connection must end before the return,
    // after a timeout too.
    QObject::disconnect(heard);
    return read;
}

void MixerRig::mixerSays(const QString& line)
{
    if (m_fake) {
        // The mixer's line is held back until the fake has read what the application sent before
        // it, which keeps the two directions in order. After a timeout the line is still sent,
        // with a warning.
        if (!waitUntilRead()) {
            qWarning("MixerRig::mixerSays: the mixer did not show it read the lines before %s",
                     qPrintable(line));
        }
        m_fake->send(line.toUtf8() + '\n');
    } else {
        echo(line);
    }
}

bool MixerRig::readAgain()
{
    if (!m_fake) {
        return false;
    }
    const auto asked = [this] { return m_fake->commands().count("INIT"); };
    // Earlier "INIT" commands stay in the fake's record, so a new one shows as a higher count, not
    // by its presence.
    const int before = asked();
    // As the link announces it, on this thread.
    emit m_model->mixerConnect()->readAgainDue();
    QDeadlineTimer deadline(OmbrelTest::patientMs(5000));
    while (asked() == before) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    // The mixer's report in answer comes before its answer to a request written behind the ask.
    return waitUntilRead();
}

void MixerRig::echo(const QString& line)
{
    if (m_fake) {
        qWarning("MixerRig::echo is for the offline rig; use mixerSays");
        return;
    }
    m_model->mixerConnect()->parseCommand(line.toUtf8());
    // The link hands what it parsed to the models as posted calls; deliver them all now.
    QCoreApplication::sendPostedEvents();
    // Handles what the delivered calls may have queued in turn.
    QCoreApplication::processEvents();
}

// Works on a copy of the untaken lines, so lines sent in response to an echo are not visited in
// this pass. Nothing is taken: a second call feeds the same lines again unless takeLines() ran in
// between.
void MixerRig::echoSentLines()
{
    // The link feeds back every "SETD^" line but those of the vca and stereo-index paths.
    for (const QString& line : sentLines()) {
        if (line.startsWith(QLatin1String("SETD^")) && !line.contains(QLatin1String(".vca")) &&
            !line.contains(QLatin1String(".stereoIndex"))) {
            echo(line);
        }
    }
}

QVariantMap MixerRig::savedChannel(int channel)
{
    // Saved first, so that the file shows the model's present state; channel 3 is read from "ch3"
    // in the system folder.
    m_model->saveSystemData();
    QFile file(m_model->systemPath() + QStringLiteral("/ch") + QString::number(channel));
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing file gives an empty map, as does one whose text is not a JSON object.
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
}
