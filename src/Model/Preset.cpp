/*
 * Keeps the current preset's name and parameters, filled from JSON text or a file, and adjusts
 * single values as the mixer reports them. Loaders replace the parameters before announcing the
 * name, so a listener to presetNameChanged already reads the new data. Failed loads return before
 * changing either.
 */
#include "Model/Preset.h"

#include "Model/MixerConnect.h"
#include "Model/mixer/JsonFile.h"

#include <QDir>
#include <QJsonDocument>

namespace Nestra {

Preset::Preset(QObject* parent)
    : QObject(parent)
{}

void Preset::presetList()
{
    // For kind "ch" the command sent is "PRESETLIST^ch".
    MixerConnect::appendToMixer("PRESETLIST^" + m_presetKind.toUtf8());
}

void Preset::setPresetName(const QString& name)
{
    m_presetName = name;
    // Emitted even when the name is unchanged, since the parameters behind it may have been
    // replaced.
    emit presetNameChanged(name);
}

void Preset::loadPreset(const QString& presetName, bool)
{
    setPresetName(presetName);
}

bool Preset::loadPresetFromJsonData(const QString& presetName, const QString& presetJsonData, bool factory)
{
    const QJsonDocument document = QJsonDocument::fromJson(presetJsonData.toUtf8());
    if (!document.isObject()) {
        return false;
    }
    m_data = document.object();
    // The check keeps a name from being listed twice when the same factory preset is loaded again.
    if (factory && !m_factoryNames.contains(presetName)) {
        m_factoryNames.append(presetName);
    }
    setPresetName(presetName);
    return true;
}

bool Preset::loadPresetFromFileLocation(const QString& folder, const QString& fileName,
                                        const QString& presetName)
{
    const JsonFile::Read read = JsonFile::read(folder + QLatin1Char('/') + fileName);
    if (read.status != JsonFile::Read::Ok) {
        return false;
    }
    m_data = read.object;
    setPresetName(presetName);
    return true;
}

bool Preset::savePresetToFileLocation(const QString& folder, const QString& fileName) const
{
    // A missing folder counts as a failure and is not created here.
    if (!QDir(folder).exists()) {
        return false;
    }
    return JsonFile::write(folder + QLatin1Char('/') + fileName, m_data, QJsonDocument::Indented);
}

void Preset::setInstrumentType(int type)
{
    m_instrumentType = type;
}

void Preset::onParamChanged(int chIndex, const QString& param, const QString& val)
{
    if (chIndex != m_selectedChannelIndex || m_data.isEmpty() || !m_data.contains(param)) {
        return;
    }
    bool isNumber = false;
    const double number = val.toDouble(&isNumber);
    // The value is stored as a JSON number: "-3.5" becomes -3.5, while "on" leaves the old value
    // in place.
    if (isNumber) {
        m_data.insert(param, number);
    }
}

void Preset::onFactoryPresetNameList(const QString& kind, const QStringList& names)
{
    if (kind == m_presetKind) {
        // Replaces the whole list, including names added by loadPresetFromJsonData().
        m_factoryNames = names;
    }
}

} // namespace Nestra
