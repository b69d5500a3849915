#pragma once

#include "Model/mixer/presets/Preset.h"

namespace Nestra {

// The preset of one of the mixer's four effects engines. Its kind word follows the
// engine's effect type ("fxrev", "fxdel", "fxcho", "fxroom"); a received preset is sent as
// "SETD^f.<fxIndex><key>^<value>" for ".par1" to ".par6".
class PresetFx : public Preset
{
    Q_OBJECT
    Q_PROPERTY(int fxIndex READ fxIndex WRITE setFxIndex NOTIFY fxIndexChanged)

public:
    explicit PresetFx(MixerModel* model, QObject* parent = nullptr);

    int fxIndex() const { return m_fxIndex; }
    // Replaces the kind word (folder and commands); refreshes, emits and sends nothing.
    void setPresetDirectory(const QString& kind) { setPresetKind(kind); }
    // For effect types 0 to 3 (reverb, delay, chorus, room): takes the type's kind word and
    // asks for its default preset. False, changing nothing, for any other type.
    bool selectEffectType(int type);

    // The kind word and default preset of an effect type; false for no such type.
    static bool effectTypePreset(int type, QString* kind, QString* defaultPreset);

public slots:
    void setFxIndex(int index);
    // An engine parameter ("par1" ...) of engine engineIndex was applied.
    void onParamChanged(int engineIndex, const QString& param, const QString& val) override;
    void onPresetData(const QString& presetName, const QString& presetJsonData, bool factory) override;
    void onLoadOfflineUserPresets() { loadLocalPresetNames(); }

signals:
    void fxIndexChanged(int fxIndex);

private:
    int m_fxIndex = -1;
};

} // namespace Nestra
