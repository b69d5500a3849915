#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace Sarn {
class Device;
}

namespace Nestra {

class SpeakerModel;
class SpeakersModeModel;
class TraveskInformation;

// Simulated loudspeakers, so that the loudspeaker screens can be worked without hardware: each
// one is an offline device announced to the loudspeaker system model as a newly found
// loudspeaker and then marked as simulated (fake, gain 0, unmuted). Once announced it is a found
// loudspeaker like any other: it can be placed, matched and edited, and its values stay on its
// offline device. The loudspeaker model owns the device.
//
// The application does not make one; a test or a hidden test control does. online follows the
// application object's networking (when there is one). GUI thread only.
class Fakes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged)

public:
    // A draw uniformly from 0 to upper, both included.
    using Draw = std::function<int(int upper)>;

    // A child of the loudspeaker system model; both must outlive it.
    Fakes(TraveskInformation& information, SpeakersModeModel& speakers);
    ~Fakes() override;

    bool online() const { return m_online; }

    // The product models simulated, in draw order.
    static const QStringList& models();

    // Four passes, each after a pause (1000 ms; events keep being processed meanwhile): a draw
    // from 0 to 3 that is 1, 2 or 3 simulates a newly found loudspeaker of a model drawn from
    // models(); 0 brings the first unmatched loudspeaker of the loaded system online. Returns
    // early when this object is deleted during a pause.
    Q_INVOKABLE void create();

    // A newly found loudspeaker of the model, named after it with "found" for "Tarn" and
    // numbered among the found loudspeakers of the model (foundF2, foundF2(2) ...); null when no
    // offline device can be made.
    SpeakerModel* simulateFound(const QString& model);
    // The first loudspeaker of the loaded system not matched yet comes online: a found
    // loudspeaker of its model with its name and node address. A venue loudspeaker without a
    // name of its own is first named after its display name with "automatch" for "Tarn". Null
    // when every venue loudspeaker is matched.
    SpeakerModel* simulateVenueComesOnline();

    // For tests: the pause before each pass and the random draws (seeded with the time).
    void setPassDelayMs(int ms) { m_passDelayMs = ms; }
    void setDraw(Draw draw) { m_draw = std::move(draw); }

public slots:
    void wentOffline();
    void wentOnline();

signals:
    void onlineChanged();

private:
    // Announces the device to the system model as found, hands it over and marks the result.
    SpeakerModel* announce(std::unique_ptr<Sarn::Device> device, const QString& model);

    bool m_online = false;
    TraveskInformation& m_information;
    SpeakersModeModel& m_speakers;
    int m_passDelayMs = 1000;
    Draw m_draw;
};

} // namespace Nestra
