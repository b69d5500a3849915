#pragma once

#include "Model/mixer/presets/Preset.h"

namespace Nestra {

class IEffectsEngines;
class EffectsState;

// The preset of one of the mixer's four effects engines, as the engine's model and the
// engine's effects return show it, reaching the effects state through the engines it is handed. Its kind word
// follows the engine's effect type ("fxrev", "fxdel", "fxcho", "fxroom"). The preset itself is the mixer
// model's effects state for the engine's slot: the object shows the state's name and values, and a preset it
// loads (a pick, a venue) goes into the state once its values arrive and is sent as
// "SETD^f.<fxIndex><key>^<value>" for ".par1" to ".par6".
class PresetFx : public Preset
{
    Q_OBJECT
    Q_PROPERTY(int fxIndex READ fxIndex WRITE setFxIndex NOTIFY fxIndexChanged)

public:
    PresetFx(MixerModel* model, IEffectsEngines* engines, QObject* parent = nullptr);

    int fxIndex() const { return m_fxIndex; }
    // Replaces the kind word (folder and commands); refreshes, emits and sends nothing.
    void setPresetDirectory(const QString& kind) { setPresetKind(kind); }
    // For effect types 0 to 3 (reverb, delay, chorus, room): takes the type's kind word. False,
    // changing nothing, for any other type.
    bool selectEffectType(int type);

    // Asks for the preset as the base does. Where nothing can answer (no mixer and no
    // simulation of one), a factory preset built into the application is applied at once.
    void loadPreset(const QString& presetName, bool fromCache = false) override;

    // The kind word and default preset of an effect type; false for no such type.
    static bool effectTypePreset(int type, QString* kind, QString* defaultPreset);

public slots:
    void setFxIndex(int index);
    void onPresetData(const QString& presetName, const QString& presetJsonData, bool factory) override;
    void onLoadOfflineUserPresets() { loadLocalPresetNames(); }

signals:
    void fxIndexChanged(int fxIndex);

private:
    // Shows the state of the slot fxIndex: its parameters, and its name unless a preset asked
    // for here is still on its way.
    void showState();

    IEffectsEngines* m_engines = nullptr;
    EffectsState* m_state = nullptr;
    int m_fxIndex = -1;
};

} // namespace Nestra
