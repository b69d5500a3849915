/*
 * Makes simulated devices through the information object and feeds them to the loudspeaker system
 * model. create() picks at random between simulateFound() and simulateVenueComesOnline(); both
 * settle a name and a model, make an offline device and end in announce(). There the device is
 * still held by a local owner while the system model is told of it, and is handed over only once
 * it is known which speaker model took it. The online flag runs beside this and changes only
 * through the two networking slots.
 */
#include "Model/loudspeakers/Fakes.h"

#include "Model/ApplicationContext.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/loudspeakers/TraveskInformation.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/Node.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <random>

namespace Nestra {

Fakes::Fakes(TraveskInformation& information, SpeakersModeModel& speakers)
    : QObject(&speakers)
    , m_information(information)
    , m_speakers(speakers)
{
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    // The generator lives inside the closure, and mutable lets each call advance it; making it
    // inside the body would restart the same sequence on every draw.
    m_draw = [generator = std::mt19937(static_cast<std::mt19937::result_type>(seconds.count()))](
                 int upper) mutable { return std::uniform_int_distribution<int>(0, upper)(generator); };

    if (ApplicationContext* context = speakers.context()) {
        connect(context, &ApplicationContext::networkingClosing, this, &Fakes::wentOffline);
        connect(context, &ApplicationContext::networkingStarting, this, &Fakes::wentOnline);
    }
}

Fakes::~Fakes()
{
    disconnect(this, nullptr, nullptr, nullptr);
}

const QStringList& Fakes::models()
{
    static const QStringList table{QStringLiteral("TarnF1"), QStringLiteral("TarnF2"),
                                   QStringLiteral("TarnF3"), QStringLiteral("TarnF4"),
                                   QStringLiteral("TarnS1"), QStringLiteral("TarnS2")};
    return table;
}

void Fakes::wentOffline()
{
    m_online = false;
    emit onlineChanged();
}

void Fakes::wentOnline()
{
    m_online = true;
    emit onlineChanged();
}

void Fakes::create()
{
    // Events run during each pause and may delete this object, so the guard is tested before any
    // member is touched again.
    const QPointer<Fakes> self(this);
    for (int pass = 0; pass < 4; ++pass) {
        QEventLoop pause;
        // The loop is also the receiver of the timer, so the timeout can only end this pause.
        QTimer::singleShot(m_passDelayMs, &pause, &QEventLoop::quit);
        pause.exec();
        if (!self) {
            return;
        }
        if (m_draw(3) != 0) {
            // The upper bound is included, hence size minus one: with six models the draw is 0 to
            // 5, each a valid index.
            simulateFound(models().at(m_draw(static_cast<int>(models().size()) - 1)));
        } else {
            simulateVenueComesOnline();
        }
    }
}

SpeakerModel* Fakes::simulateFound(const QString& model)
{
    QString base = model;
    base.replace(QStringLiteral("Tarn"), QStringLiteral("found"));
    const QString name =
        SpeakersModeModel::numberedName(base, m_speakers.foundSpeakers()->numDevicesOfModel(model));
    return announce(m_information.createOfflineDevice(name.toStdString(), model.toStdString()), model);
}

SpeakerModel* Fakes::simulateVenueComesOnline()
{
    SpeakerModel* venue = nullptr;
    // An entry that stays unmatched is picked again by the next call, as the search starts from
    // the front each time.
    for (SpeakerModel* entry : m_speakers.venueSpeakers()->speakers()) {
        if (!entry->wasMatched()) {
            venue = entry;
            break;
        }
    }
    if (!venue) {
        return nullptr;
    }
    QString name = venue->editableName();
    if (name.isEmpty()) {
        name = venue->name();
        name.replace(QStringLiteral("Tarn"), QStringLiteral("automatch"));
        venue->setName(name);
    }
    const QString model = venue->modelName();
    std::unique_ptr<Sarn::Device> device =
        m_information.createOfflineDevice(name.toStdString(), model.toStdString());
    if (device) {
        // Set before announce(), so the device already carries the venue's address when the system
        // model first sees it.
        device->getNode().setNodeAddress(static_cast<unsigned short>(venue->address()));
    }
    return announce(std::move(device), model);
}

SpeakerModel* Fakes::announce(std::unique_ptr<Sarn::Device> device, const QString& model)
{
    if (!device) {
        return nullptr;
    }
    // Kept as a plain pointer because the lookup below still needs it and the owner is moved from
    // later.
    Sarn::Device* announced = device.get();
    SpeakerModel* created = m_speakers.onDeviceCreated(announced, model.toUtf8().constData(), nullptr);
    SpeakerModel* speaker = m_speakers.foundSpeakers()->findDevice(announced);
    if (!speaker) {
        // Not taken into the found list: the device goes with whatever model was made for it.
        if (created && created->device() == announced) {
            created->setOfflineDevice(std::move(device), true);
        } else {
            m_information.removeDevice(announced);
        }
        return nullptr;
    }
    speaker->setOfflineDevice(std::move(device), true);
    speaker->setFake(true);
    speaker->setGain(0.0);
    speaker->setMute(false);
    return speaker;
}

} // namespace Nestra
