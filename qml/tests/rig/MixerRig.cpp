#include "MixerRig.h"

#include "ApplicationState.h"
#include "FakeMixer.h"
#include "Model/mixer/AuxMasterModel.h"
#include "Model/mixer/AuxSendsModel.h"
#include "Model/mixer/MediaPlayer.h"
#include "Model/mixer/MixerConnect.h"
#include "Model/mixer/MixerLinkTimings.h"
#include "Model/mixer/MixerModel.h"
#include "PrivateDataFolder.h"
#include "common/NetworkTargets.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QMutexLocker>
#include <QThread>

MixerRig::MixerRig(QObject* parent)
    : QObject(parent)
    , m_dataFolder(std::make_unique<PrivateDataFolder>())
    , m_appState(std::make_unique<Nestra::ApplicationState>())
{}

MixerRig::~MixerRig()
{
    m_auxSends.reset();
    m_mediaPlayer.reset();
    m_model.reset();
    m_fake.reset();
    Ombrel::NetworkTargets::clearOverride(Ombrel::NetworkTarget::MixerPort);
}

void MixerRig::setLinked(bool linked)
{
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

void MixerRig::componentComplete()
{
    m_complete = true;
    create();
}

void MixerRig::create()
{
    Nestra::MixerLinkTimings timings;
    if (m_linked) {
        m_fake = std::make_unique<FakeMixer>("SETS^model^" + m_mixerType.toLatin1() + "\n");
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(m_fake->port()));
        timings.reconnectPauseMs = 50;
        timings.sessionStartPauseMs = 50;
        timings.allCommandsWindowMs = 300;
    }
    m_model = std::make_unique<Nestra::MixerModel>(timings);
    m_mediaPlayer = std::make_unique<Nestra::MediaPlayer>();
    m_auxSends = std::make_unique<Nestra::AuxSendsModel>(m_model.get());
    // As the entry point wires them.
    connect(m_model.get(), &Nestra::MixerModel::selectedAuxIndexChanged, m_mediaPlayer.get(),
            &Nestra::MediaPlayer::setSelectedAuxIndex);
    m_appState->setMixerModelProperty(m_model.get());
    // The eight aux master strips, made and handed over as the aux master list does.
    QList<Nestra::AuxMasterModel*> auxMasters;
    for (int aux = 0; aux < 8; ++aux) {
        auto* strip = new Nestra::AuxMasterModel(*m_model);
        strip->setAuxIndex(aux);
        auxMasters.append(strip);
    }
    m_model->setAuxMasterModels(auxMasters);
    // A stored system, built as the application builds one.
    const QString systemFolder = m_dataFolder->path() + QStringLiteral("/system");
    QDir().mkpath(systemFolder);
    m_model->finishLoading(systemFolder, Nestra::MixerModel::rivoModelFromString(m_mixerType));
    if (m_linked) {
        connect(m_model.get(), &Nestra::MixerModel::allCommandsReceived, this, [this] { m_settled = true; });
        m_model->connectToDevice(QStringLiteral("127.0.0.1"), m_mixerType);
    } else {
        connect(
            m_model->mixerConnect(), &Nestra::MixerConnect::requestAppendCommand, this,
            [this](const QByteArray& line) {
                QMutexLocker lock(&m_mutex);
                m_offlineLines.append(line);
            },
            Qt::DirectConnection);
    }
    emit mediaPlayerChanged();
    emit mixerModelChanged();
}

QObject* MixerRig::auxSendModel() const
{
    return m_auxSends.get();
}

bool MixerRig::waitForConnection(int ms)
{
    if (!m_linked) {
        return true;
    }
    QDeadlineTimer deadline(ms);
    const auto ready = [this] {
        return m_settled && m_model->rivoModel() == Nestra::MixerModel::rivoModelFromString(m_mixerType) &&
               m_model->channelAt(0) != nullptr;
    };
    while (!ready() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    takeLines();
    return ready();
}

QList<QByteArray> MixerRig::allLines() const
{
    if (m_fake) {
        return m_fake->commands();
    }
    QMutexLocker lock(&m_mutex);
    return m_offlineLines;
}

QStringList MixerRig::sentLines() const
{
    QStringList result;
    const QList<QByteArray> lines = allLines();
    for (int i = m_taken; i < lines.size(); ++i) {
        result.append(QString::fromUtf8(lines.at(i)));
    }
    return result;
}

QStringList MixerRig::takeLines()
{
    const QStringList result = sentLines();
    m_taken += result.size();
    return result;
}

bool MixerRig::waitForLine(const QString& text, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!sentLines().contains(text)) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

void MixerRig::mixerSays(const QString& line)
{
    if (m_fake) {
        m_fake->send(line.toUtf8() + '\n');
    } else {
        echo(line);
    }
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
    QCoreApplication::processEvents();
}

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
