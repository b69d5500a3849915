#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <array>

namespace Nestra {

// What the application holds of the mixer's four effects engines, one record per engine slot
// (0 to 3, the "f.<slot>" of the engine's commands; the effects return of the same index is
// that engine's return): the engine's type, the name of its preset, whether that is a factory
// preset, and every parameter of the preset (".par1" to ".par6"). The mixer model owns the one
// object; the engine models and the effects returns show it, the system files store it, and
// the mixer model sends it to the mixer.
//
// Whose values a slot holds (the application's: a Load, a Send, a user's pick or venue; the
// mixer's: a Receive, a simulated mixer's own default) goes with the session's direction in what
// an engine the session has not had before does (EffectsEngines::adopt): in a session that
// sends, the application's are shown and sent; in one that received, the mixer's are taken
// whoever held the slot; while the question is unanswered, what the slot holds is shown and
// nothing is sent or taken. Once the engine is there, what the mixer reports of it is taken as
// the echo rule says (EchoRule), in any direction.
class EffectsState : public QObject
{
    Q_OBJECT

public:
    static constexpr int SlotCount = 4;

    enum class Owner
    {
        Application, // a Load, a Send, a user's pick: the engine is sent what the slot holds
        Mixer,       // a Receive, a simulated engine's default: the engine's reports set it
    };

    struct Slot
    {
        int type = -1; // FXChannel::FXChType, -1 while not known
        QString presetName;
        bool factory = false;
        // The effects template's keys, each a number or null while not known.
        QJsonObject params;
        Owner owner = Owner::Application;

        // Holds a preset: a name, or at least one parameter.
        bool held() const;
        bool operator==(const Slot& other) const;
    };

    explicit EffectsState(QObject* parent = nullptr);

    // Slot index; an index outside 0..3 reads as an empty slot.
    const Slot& slot(int index) const;

    // Every slot empty (types included), whose values owner's.
    void reset(Owner owner);
    // Replaces a slot whole; the parameters keep only the template's keys.
    void setSlot(int index, Slot slot);
    void setType(int index, int type);
    // A preset applied to the slot (the application's from now on): its name and flag, and the
    // template's keys of params over the parameters the slot held (a key the preset lacks keeps
    // its last value, as on the mixer).
    void setPreset(int index, const QString& name, bool factory, const QJsonObject& params);
    // One parameter by its template key (".par1" ...); a key the template lacks, or a value
    // that is no finite number, changes nothing.
    void setParam(int index, const QString& key, double value);
    // The user's change of one parameter, on whichever control (or the mixer's report of another
    // value on a slot of the application's): every other value of the slot stays; the slot holds
    // the application's values from now on and, its values no longer being the preset's, no
    // preset name and no factory flag. A value the slot holds already,
    // a key the template lacks or a value that is no finite number changes nothing.
    void edit(int index, const QString& key, double value);

    // The template's keys, every value null.
    static QJsonObject emptyParams();
    // The template key of an engine parameter word ("par1" -> ".par1"); empty for a word the
    // template lacks ("bpm").
    static QString paramKey(const QString& word);

signals:
    // The slot's type, name or flag changed, or the slot was replaced.
    void slotChanged(int index);
    // One parameter changed (also for each parameter of a replaced slot).
    void paramChanged(int index, const QString& key, double value);

private:
    bool valid(int index) const { return index >= 0 && index < SlotCount; }
    void announce(int index, const Slot& before);

    std::array<Slot, SlotCount> m_slots;
};

} // namespace Nestra
