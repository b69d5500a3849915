#pragma once

#include "MixerLink/MixerLineOrigin.h"
#include "Model/mixer/EffectsState.h"
#include "Model/mixer/IEffectsEngines.h"
#include "Model/mixer/SessionDirection.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <array>
#include <map>

namespace Nestra {

class GlobalFXModel;
class IStripHost;

// The mixer's four effects engines as the application runs them: one engine model per slot
// (0 to 3), made when the mixer reports the slot's effect type, and what the mixer last
// reported for each slot. Where an engine and the effects state meet, it decides what the
// engine shows and whether the mixer is sent the state; the engine models, the effects
// returns and their presets reach the state through this object. Owned by the mixer model;
// lives on the GUI thread.
class EffectsEngines : public QObject, public IEffectsEngines
{
    Q_OBJECT

public:
    static constexpr int SlotCount = 4;

    // What the engines reach of the mixer model that owns them.
    class Host
    {
    public:
        virtual ~Host() = default;
        // Hands one command line to the mixer link.
        virtual void sendToMixer(const QByteArray& command) = 0;
        virtual IMixerLink* link() const = 0;
        // The mixer is the application's simulation of one.
        virtual bool simulated() const = 0;
        // Neither a mixer nor a simulation of one answers preset requests.
        virtual bool nothingAnswers() const = 0;
        // The mixer model (MixerModel::RIVOModel) the connection is to.
        virtual int mixerModel() const = 0;
        // The number of the link's session the models were told of last.
        virtual quint64 session() const = 0;
        // Which way the settings go in the session with the mixer (a simulation runs what the
        // application holds, whatever this says).
        virtual SessionDirection direction() const = 0;
        // Whether the session takes what the mixer reports now into the system.
        virtual bool takesReports() const = 0;
        // The effects return of slot, or null.
        virtual GlobalFXModel* fxReturn(int slot) const = 0;
    };

    // strips is the engine models' and their presets' mixer model, and the models' parent.
    EffectsEngines(IStripHost* strips, EffectsState& state, Host& host);

    EffectsState& state() const override { return m_state; }
    FxModel* engine(int slot) const override;
    IMixerLink* link() const override { return m_host.link(); }
    bool nothingAnswers() const override { return m_host.nothingAnswers(); }
    void sendToMixer(const QByteArray& command) override;

    // Replaces the engine model of slot (the old one is deleted once the screens have let go).
    void setEngine(int slot, FxModel* engine);

    // The mixer reported the effect type of slot index (0 reverb, 1 delay, 2 chorus, 3 room):
    // a new engine model of that type, which meets the effects state. An engine of that type the
    // session's mixer reported before is the one it runs still: it stays, and meets nothing.
    void onEngineReported(int modelType, int index);
    // The link handed on a parameter of the engine of slot index. The echo of a number sent
    // confirms it and changes nothing of the slot (whoever sent it put it into the state as it
    // sent it): the engine and the return show what the effects state holds. A report is the
    // mixer's value (the echo rule keeps from here those a line of ours on its way overtakes).
    void onParamReported(const QString& paramName, int index, double value,
                         MixerLineOrigin origin = MixerLineOrigin::Report);
    // Applies a parameter to an engine model by its type (as the mixer's value).
    void applyParam(const QString& paramName, FxModel* engine, double value);

    // The engine of slot (made now, or there when the effects state or the session's direction
    // was set anew) and the effects state meet, by the session's direction:
    // - sent (and any simulation): an engine of the type the slot holds a preset for shows it, and
    //   is sent it when the preset is the application's; otherwise the simulated engine runs its
    //   type's default preset and a mixer's engine its own values, which the state takes;
    // - not yet asked: the engine shows what the slot holds, and is sent nothing; an engine of
    //   another type, or of an empty slot, shows the mixer's values, which the state takes;
    // - received: the state takes the mixer's values, whatever the slot held.
    void adopt(int slot);
    void adoptAll();
    // A new session with a mixer: what was reported before (by a simulation, or another
    // session) is no value of this mixer's.
    void forgetReports();
    // A mixer of another model: the engines of the one before and what they reported go.
    void forget();
    // The mixer model whose engines the slots hold (MixerModel::RIVONone for none).
    int enginesModel() const { return m_enginesModel; }
    // Each return without an engine shows the engine type given for its slot (slot by slot).
    void dressReturns(const QVector<int>& types);
    // The venue's reverb preset (a factory preset built into the application) on the first
    // engine, and on the second when it is a reverb: shown, and sent to the engines there are.
    void setVenue(int venueType);
    // The same preset into the effects state alone (a Load's, whose engines meet it next); the
    // slots it went on.
    QVector<int> takeVenue(int venueType);

    // Where this thread may be held up on its way through the engines (a slow machine's stand-in):
    // as a reported engine arrives, before anything is made for it, and in adopt once it has
    // decided what the engine does, before it shows or sends anything.
    class Pause
    {
    public:
        virtual ~Pause() = default;
        virtual void reported(int slot) = 0;
        virtual void adopting(int slot) = 0;
    };
    // Null: held up nowhere. The pause outlives its use here.
    void setPause(Pause* pause) { m_pause = pause; }

signals:
    void engineChanged(int slot);
    // A parameter shown on an engine model, with its value text.
    void paramShown(int slot, const QString& param, const QString& value);

private:
    static bool valid(int slot) { return slot >= 0 && slot < SlotCount; }
    // The engine of slot shows the state's parameters (its effects return reads them there).
    void show(int slot);
    // "SETD^f.<slot>.par<n>^<value>" for every parameter the state holds for slot.
    void send(int slot);
    // The mixer reported preset parameter key (".par1" ...) of a slot whose values are the
    // mixer's: the state follows it. A named preset stays while the mixer runs its values (as
    // the line writes them); once it runs another, the slot holds what the mixer reported,
    // nameless.
    void takeReport(int slot, const QString& key, double value);
    // While the session takes nothing the mixer reports (until the user answers whether the
    // system is sent or the mixer's settings received), the engine of a slot that holds a preset
    // of its type shows it, and nothing the mixer reports of it is taken; a slot that holds what
    // this session's mixer reported for it goes on following its reports.
    bool waitsForTheAnswer(int slot, const EffectsState::Slot& held, int type) const;

    IStripHost* m_strips;
    EffectsState& m_state;
    Host& m_host;
    int m_enginesModel = 0;
    std::array<QPointer<FxModel>, SlotCount> m_engines;
    std::array<std::map<QString, double>, SlotCount> m_reported;
    // The slots whose values are the ones the mixer of this session reported (an empty slot
    // that took its engine's values while the question was open).
    std::array<bool, SlotCount> m_followsMixer{};
    // The engine types the mixer of session m_typesSession reported, slot by slot (-1: none).
    std::array<int, SlotCount> m_sessionTypes{{-1, -1, -1, -1}};
    quint64 m_typesSession = 0;
    Pause* m_pause = nullptr;
};

} // namespace Nestra
