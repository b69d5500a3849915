#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Nestra {

// A preset object of one kind (channel, equaliser, dynamics, effects): the current preset's
// name and parameter data (one member per parameter, keyed by its relative path).
class Preset : public QObject
{
    Q_OBJECT

public:
    explicit Preset(QObject* parent = nullptr);

    // The preset kind on the wire ("ch", "fxrev", ...).
    void setPresetKind(const QString& kind) { m_presetKind = kind; }
    QString presetKind() const { return m_presetKind; }

    // Asks the mixer for the names of this kind's presets.
    void presetList();

    QString presetName() const { return m_presetName; }
    // True when name is one of the mixer's factory presets of this kind.
    bool isFactoryPreset(const QString& name) const { return m_factoryNames.contains(name); }
    QJsonObject presetJsonData() const { return m_data; }

    // Makes the named preset current.
    void loadPreset(const QString& presetName, bool fromCache);
    // Makes the named preset current with the parameters given as JSON text; text that is
    // not a JSON object leaves the parameters as they were and returns false.
    bool loadPresetFromJsonData(const QString& presetName, const QString& presetJsonData, bool factory);
    // Reads folder/fileName and makes it the current preset under presetName; false when
    // the file cannot be read or holds no JSON object.
    bool loadPresetFromFileLocation(const QString& folder, const QString& fileName,
                                    const QString& presetName);
    // Writes the current parameters, indented, to folder/fileName (atomically); false
    // when the folder is missing or the write fails.
    bool savePresetToFileLocation(const QString& folder, const QString& fileName) const;

    void setSelectedChannelIndex(int index) { m_selectedChannelIndex = index; }
    int selectedChannelIndex() const { return m_selectedChannelIndex; }
    void setSelectedLineIn(int lineIn) { m_selectedLineIn = lineIn; }
    // The effects return (0-3) the preset object works for.
    void setFxPresetIndex(int index) { m_fxPresetIndex = index; }
    int fxPresetIndex() const { return m_fxPresetIndex; }

    // The instrument type (an InstrumentBase::InstrumentType) of the channel the preset
    // object works for.
    void setInstrumentType(int type);
    int instrumentType() const { return m_instrumentType; }

    // The mixer reported a parameter of channel chIndex under its preset key
    // (".eq.b1.gain", ".dyn.threshold" ...): the current preset takes the value when it is
    // this object's channel, the preset already holds that key and the text is a number.
    // Otherwise nothing changes.
    virtual void onParamChanged(int chIndex, const QString& param, const QString& val);

public slots:
    void onFactoryPresetNameList(const QString& kind, const QStringList& names);

signals:
    void presetNameChanged(const QString& presetName);

private:
    void setPresetName(const QString& name);

    QString m_presetKind;
    QString m_presetName;
    QJsonObject m_data;
    QStringList m_factoryNames;
    int m_selectedChannelIndex = -1;
    int m_selectedLineIn = 0;
    int m_instrumentType = 0;
    int m_fxPresetIndex = -1;
};

} // namespace Nestra
