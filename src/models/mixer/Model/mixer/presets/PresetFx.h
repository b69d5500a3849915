#pragma once

#include "Model/mixer/EffectsState.h"
#include "Model/mixer/presets/Preset.h"

#include <QTimer>

namespace Nestra {

class IEffectsEngines;

// The preset of one of the mixer's four effects engines, as the engine's model and the
// engine's effects return show it, reaching the effects state through the engines it is handed. Its kind word
// follows the engine's effect type ("fxrev", "fxdel", "fxcho", "fxroom"). The preset itself is the mixer
// model's effects state for the engine's slot: the object shows the state's name and values, and a preset it
// loads (a pick, a venue) goes into the state once its values arrive and is sent as
// "SETD^f.<fxIndex><key>^<value>" for ".par1" to ".par6".
//
// A pick shows its name until its values come. It is given up, and the state's name shown
// again, when the preset cannot be read, when no answer has come within the link's
// presetAnswerMs, or when the slot's preset is set from elsewhere meanwhile (the other
// selector, a Load, a Receive); an answer that comes after that is ignored.
class PresetFx : public Preset
{
    Q_OBJECT
    Q_PROPERTY(int fxIndex READ fxIndex WRITE setFxIndex NOTIFY fxIndexChanged)

public:
    PresetFx(IStripHost* host, IEffectsEngines* engines, QObject* parent = nullptr);

    int fxIndex() const { return m_fxIndex; }
    // Replaces the kind word (folder and commands); refreshes, emits and sends nothing.
    void setPresetDirectory(const QString& kind) { setPresetKind(kind); }
    // For effect types 0 to 3 (reverb, delay, chorus, room): takes the type's kind word. False,
    // changing nothing, for any other type.
    bool selectEffectType(int type);

    // Asks for the preset as the base does. Where nothing can answer (no mixer and no
    // simulation of one), a factory preset built into the application is applied at once.
    void loadPreset(const QString& presetName, bool fromCache = false) override;
    // Reads a user preset's local file as the base does; a file that cannot be read ends the pick.
    void loadPresetFromFile(const QString& presetName) override;

    // The kind word and default preset of an effect type; false for no such type.
    static bool effectTypePreset(int type, QString* kind, QString* defaultPreset);

public slots:
    void setFxIndex(int index);
    void onPresetData(const QString& presetName, const QString& presetJsonData, bool factory) override;
    void onLoadOfflineUserPresets() { loadLocalPresetNames(); }

signals:
    void fxIndexChanged(int fxIndex);

protected:
    // Through the engines, which know the echo of each parameter sent.
    void send(const QByteArray& command) const override;

private:
    // Shows the state of the slot fxIndex: its parameters, and its name unless a preset asked
    // for here is still on its way.
    void showState();
    // The pick still waiting for its values is given up; the state's name shows.
    void endPick();
    // The slot's preset (name, flag, values, whose) differs from what it was when the pick
    // still waiting was made.
    bool setElsewhere() const;

    IEffectsEngines* m_engines = nullptr;
    EffectsState* m_state = nullptr;
    int m_fxIndex = -1;
    // The slot as it was when the pick waiting for its answer was made, its values following the
    // engine's reports.
    EffectsState::Slot m_pickedOver;
    // The wait for a pick's values, a child named "answerWait" (a test ends it by hand).
    QTimer m_answerWait{this};
};

} // namespace Nestra
