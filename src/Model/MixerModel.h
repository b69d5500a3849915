#pragma once

#include <QObject>
#include <QString>

namespace Nestra {

// The top-level model of the connected mixer.
class MixerModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(MasterModes mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(bool editMixer READ editMixer NOTIFY editMixerChanged)

public:
    enum MasterModes
    {
        ModeMainLR = 0,
        ModeAux1 = 1,
        ModeAux2 = 2,
        ModeAux3 = 3,
        ModeAux4 = 4,
        ModeAuxes = 5,
        ModeGroups = 6,
        ModeGroupSetup = 7,
        ModeDevice = 8
    };
    Q_ENUM(MasterModes)

    explicit MixerModel(QObject* parent = nullptr);

    MasterModes mode() const { return m_mode; }
    bool editMixer() const { return m_editMixer; }

    // Deselects every strip.
    Q_INVOKABLE void unSelectAllChannels();
    // Reports the mixer's device list to usage analytics.
    Q_INVOKABLE void sendDeviceListToAnalytics();

signals:
    void selectedAuxIndexChanged(int index);
    void countChanged();
    void rivoModelStringChanged(const QString& model);
    void modeChanged();
    void editMixerChanged();

private:
    MasterModes m_mode = ModeMainLR;
    bool m_editMixer = false;
};

} // namespace Nestra
