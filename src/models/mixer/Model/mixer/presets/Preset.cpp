/*
 * Holds the working values of one preset kind and the name lists to pick from, and moves presets
 * between the mixer, local JSON files and those values. A load marks a request pending and sets
 * the current name; its values arrive through onPresetData, which merges them into m_values, and
 * takeRequest ends the wait. A save writes m_values to the local folder and to the mixer. The name
 * lists live in two tables shared by the objects of this class, and refreshPresetLists copies the
 * entry of the object's own kind. Without a link, received data is not merged.
 */
#include "Model/mixer/presets/Preset.h"

#include "Locations.h"
#include "MixerLink/IMixerLink.h"
#include "MixerLink/MixerLine.h"
#include "Model/JsonDocumentReader.h"
#include "Model/mixer/IStripHost.h"
#include "Model/mixer/MixerLog.h"
#include "Model/mixer/files/JsonFile.h"
#include "Model/mixer/presets/PresetKinds.h"
#include "SafeFileName.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

namespace Nestra {

namespace {

// What the mixer last reported per kind, shared by every preset object of the kind. Touched
// on the GUI thread only.
QHash<QString, QStringList>& factoryNamesByKind()
{
    static QHash<QString, QStringList> names;
    return names;
}

QHash<QString, QStringList>& userNamesByKind()
{
    static QHash<QString, QStringList> names;
    return names;
}

const QString JsonSuffix = QStringLiteral(".json");

} // namespace

Preset::Preset(IStripHost* host, const QString& kind, QObject* parent)
    : Preset(host, kind, kind, parent)
{}

// kind names the lists, the local folder and the mixer commands, while templateKind picks only the
// starting values. m_template copies m_values, so m_values has to be declared before it in the
// class. The template then fixes which keys onParamChanged and onPresetData may store.
Preset::Preset(IStripHost* host, const QString& kind, const QString& templateKind, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_values(PresetKinds::templateFor(templateKind))
    , m_template(m_values)
    , m_kind(kind)
{
    if (m_host) {
        m_host->onPresetNames(
            this,
            [this](const QString& kind, const QStringList& names) { onFactoryPresetNameList(kind, names); },
            [this](const QString& kind, const QStringList& names) { onUserPresetNameList(kind, names); });
    }
    // The shared tables may already hold names reported to an earlier object of this kind, so the
    // lists are filled without waiting for a report.
    refreshPresetLists();
}

// ---- Lists ----------------------------------------------------------------------------------

void Preset::refreshPresetLists()
{
    setFactoryPresetList(factoryNamesByKind().value(m_kind));
    setUserPresetList(userNamesByKind().value(m_kind));
    QStringList offered;
    // Type 0 applies no filter, and the whole factory list also stands in when offeredFactoryNames
    // returns false. With A and B offered and a user preset C, the joined list is A, B, C.
    if (m_instrumentType == 0 || !PresetKinds::offeredFactoryNames(m_instrumentType, &offered)) {
        offered = m_factoryPresetList;
    }
    // Set before the filtered list's signal, so a slot on that signal already reads the new joined
    // list. presetNameListChanged is sent on every refresh, unlike the signals of setList.
    m_presetNameList = offered + m_userPresetList;
    setFilteredFactoryPresetList(offered);
    emit presetNameListChanged(m_presetNameList);
}

void Preset::setPresetNameList(const QStringList& presetNameList)
{
    if (presetNameList == m_presetNameList) {
        return;
    }
    QStringList offered;
    if (m_instrumentType == 0 || !PresetKinds::offeredFactoryNames(m_instrumentType, &offered)) {
        offered = m_factoryPresetList;
    }
    setFilteredFactoryPresetList(offered);
    m_presetNameList = presetNameList;
    emit presetNameListChanged(m_presetNameList);
}

void Preset::setList(QStringList& stored, const QStringList& list,
                     void (Preset::*changed)(const QStringList&))
{
    // Stored before the signal, and no signal for an equal list, so a slot that sets the same list
    // again does not loop.
    if (list != stored) {
        stored = list;
        emit(this->*changed)(list);
    }
}

void Preset::setLocalPresetList(const QStringList& list)
{
    setList(m_localPresetList, list, &Preset::localPresetListChanged);
}

void Preset::setFactoryPresetList(const QStringList& list)
{
    setList(m_factoryPresetList, list, &Preset::factoryPresetListChanged);
}

void Preset::setUserPresetList(const QStringList& list)
{
    setList(m_userPresetList, list, &Preset::userPresetListChanged);
}

void Preset::setFilteredFactoryPresetList(const QStringList& list)
{
    setList(m_filteredFactoryPresetList, list, &Preset::filteredFactoryPresetListChanged);
}

void Preset::onFactoryPresetNameList(const QString& dir, const QStringList& presetNameList)
{
    // dir need not be this object's kind: the report is filed under its own key and the refresh
    // reads m_kind. It replaces that kind's whole entry, so names missing from the report are
    // gone.
    factoryNamesByKind()[dir] = presetNameList;
    refreshPresetLists();
}

void Preset::onUserPresetNameList(const QString& dir, const QStringList& presetNameList)
{
    userNamesByKind()[dir] = presetNameList;
    refreshPresetLists();
}

void Preset::setInstrumentType(int type)
{
    m_instrumentType = type;
    refreshPresetLists();
}

bool Preset::isFactoryPreset(const QString& presetName) const
{
    return factoryNamesByKind().value(m_kind).contains(presetName);
}

int Preset::getPresetIndexforPresetName(const QString& presetName) const
{
    // The position is in the joined list, -1 when absent; m_currentPresetIndex counts differently,
    // within the factory or the user list alone. With two offered factory names, the first user
    // preset is 2 here and 0 there.
    return m_presetNameList.indexOf(presetName);
}

void Preset::setCurrentPreset(const QString& presetName, bool factory)
{
    m_presetName = presetName;
    m_currentIsFactory = factory;
    emit presetNameChanged(presetName);
    m_currentPresetIndex = (factory ? m_factoryPresetList : m_userPresetList).indexOf(presetName);
    emit currentPresetIndexChanged(m_currentPresetIndex);
}

// ---- Names and the local folder ---------------------------------------------------------------

QString Preset::nameError(const QString& presetName)
{
    const QString what = QStringLiteral("The preset name");
    QString error = MixerLine::lastFieldError(presetName, what);
    // The line rule comes first and its text wins; the file-name rule is asked only of names that
    // passed it.
    if (error.isEmpty() && !SafeFileName::isSafe(presetName)) {
        error = QStringLiteral("%1 \"%2\" is not a plain name (no \"/\", \"\\\", \":\", \"..\" or control "
                               "characters, at most 255 bytes)")
                    .arg(what, presetName);
    }
    return error;
}

bool Preset::acceptName(const QString& presetName)
{
    const QString error = nameError(presetName);
    if (error.isEmpty()) {
        return true;
    }
    qCWarning(lcMixer).noquote() << error;
    emit presetRefused(error);
    return false;
}

QString Preset::localFolder() const
{
    return localFolder(m_host ? m_host->rivoModelString() : QString(), m_kind);
}

QString Preset::localFolder(const QString& token, const QString& kind)
{
    // An empty part would give the path of a different folder, such as "/presets//eq" for an empty
    // token; the empty result tells callers there is no local folder.
    if (g_documentsLocation.isEmpty() || token.isEmpty() || kind.isEmpty()) {
        return {};
    }
    return g_documentsLocation + QStringLiteral("/presets/") + token + QLatin1Char('/') + kind;
}

void Preset::sendLocalPresets(IStripHost& host, const QString& kind)
{
    // An empty folder path yields no files, so nothing is sent without one. A file that cannot be
    // read or put into a command is skipped and the rest still go.
    const QString folder = localFolder(host.rivoModelString(), kind);
    // The user's presets in the order every preset list shows them.
    for (const QString& file : localPresetFiles(folder)) {
        const QString name = localPresetName(file);
        const JsonFile::Read read =
            JsonFile::read(folder + QLatin1Char('/') + file, Ombrel::PlainFileReader::Links::Follow);
        if (read.status != JsonFile::Read::Ok) {
            continue;
        }
        QString error;
        const QByteArray command = MixerLine::writeUserPreset(
            kind, name, QJsonDocument(read.object).toJson(QJsonDocument::Compact), &error);
        if (command.isEmpty()) {
            qCWarning(lcMixer).noquote() << error;
            continue;
        }
        host.sendCommand(command);
    }
}

QStringList Preset::localPresetFiles(const QString& folder)
{
    if (folder.isEmpty()) {
        return {};
    }
    QStringList files =
        QDir(folder).entryList({QLatin1Char('*') + JsonSuffix}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    QStringList names;
    for (auto it = files.begin(); it != files.end();) {
        const QString name = localPresetName(*it);
        const QString error = nameError(name);
        if (!error.isEmpty()) {
            qCWarning(lcMixer).noquote() << error;
            it = files.erase(it);
        } else if (names.contains(name)) {
            // Two files can give the same name, since it ends at the first dot: "Bass.json" and
            // "Bass.v2.json" both give "Bass". The first in the sorted order stays, here
            // "Bass.json", and the other is dropped without a warning.
            it = files.erase(it);
        } else {
            names.append(name);
            ++it;
        }
    }
    return files;
}

QString Preset::localPresetName(const QString& fileName)
{
    return fileName.section(QLatin1Char('.'), 0, 0);
}

void Preset::loadLocalPresetNames()
{
    const QStringList files = localPresetFiles(localFolder());
    if (files.isEmpty()) {
        return;
    }
    // A reference into the shared table, so the names added here reach other objects of the kind
    // at their next refresh.
    QStringList& user = userNamesByKind()[m_kind];
    for (const QString& file : files) {
        const QString name = localPresetName(file);
        if (!user.contains(name)) {
            user.append(name);
        }
    }
    refreshPresetLists();
}

bool Preset::readLocalFile(const QString& path, QString* text) const
{
    // The user's own files: one may be a link to a preset kept elsewhere.
    const Ombrel::PlainFileReader::Result file = Ombrel::PlainFileReader::read(
        QFile::encodeName(path).toStdString(), JsonFile::MaxSize, Ombrel::PlainFileReader::Links::Follow);
    if (file.status == Ombrel::PlainFileReader::Status::TooLarge) {
        qCWarning(lcMixer).noquote()
            << QStringLiteral("The preset file %1 is too large to be a preset").arg(path);
        return false;
    }
    if (file.status != Ombrel::PlainFileReader::Status::Ok) {
        // A missing file is an ordinary case and gives false with no log line; the caller's text
        // is left as it was on every failure.
        if (file.status != Ombrel::PlainFileReader::Status::Missing) {
            qCWarning(lcMixer).noquote()
                << QString::fromLocal8Bit(file.errorString(QFile::encodeName(path).toStdString()).c_str());
        }
        return false;
    }
    QByteArray bytes = QByteArray::fromStdString(file.bytes);
    const int zero = bytes.indexOf('\0');
    if (zero >= 0) {
        bytes.truncate(zero);
    }
    *text = QString::fromUtf8(bytes);
    return true;
}

// ---- Mixer commands -----------------------------------------------------------------------------

bool Preset::hasLink() const
{
    return m_host && m_host->mixerLink();
}

void Preset::send(const QByteArray& command) const
{
    if (hasLink()) {
        m_host->sendCommand(command);
    }
}

void Preset::presetList()
{
    send(MixerLine::presetList(m_kind));
}

void Preset::loadPreset(const QString& presetName, bool)
{
    // No name, no preset: the mixer has none to send.
    if (presetName.isEmpty()) {
        return;
    }
    m_pendingLoad = true;
    // A pick from the lists the mixer gave.
    const bool factory = isFactoryPreset(presetName);
    setCurrentPreset(presetName, factory);
    if (!factory && m_host && m_host->simulated()) {
        loadPresetFromFile(presetName);
        return;
    }
    // The name goes out as a field and opens no file here, so the file-name rule that acceptName
    // adds is not applied.
    const QString error = MixerLine::lastFieldError(presetName, QStringLiteral("The preset name"));
    if (!error.isEmpty()) {
        qCWarning(lcMixer).noquote() << error;
        emit presetRefused(error);
        return;
    }
    send(MixerLine::readPreset(m_kind, presetName, factory));
}

void Preset::loadPresetFromFile(const QString& presetName)
{
    setCurrentPreset(presetName, false);
    if (!acceptName(presetName)) {
        return;
    }
    const QString folder = localFolder();
    QString text;
    if (folder.isEmpty() || !readLocalFile(folder + QLatin1Char('/') + presetName + JsonSuffix, &text)) {
        return;
    }
    // Set only once the text is in hand, so a direct call for an unreadable file starts no wait.
    m_pendingLoad = true;
    onPresetData(presetName, text, false);
}

bool Preset::loadPresetFromFileLocation(const QString& fileDirectory, const QString& fileName,
                                        const QString& presetName)
{
    QString text;
    if (!readLocalFile(fileDirectory + QLatin1Char('/') + fileName, &text)) {
        return false;
    }
    m_pendingLoad = true;
    // Changed only after the file was read, so a failed read leaves the current preset alone.
    setCurrentPreset(presetName, isFactoryPreset(presetName));
    onPresetData(presetName, text, false);
    return true;
}

bool Preset::loadPresetFromJsonData(const QString& presetName, const QString& presetJsonData, bool factory)
{
    m_pendingLoad = true;
    // The flag comes with the values: the lists may not be in yet.
    setCurrentPreset(presetName, factory);
    onPresetData(presetName, presetJsonData, factory);
    // Tells whether the text is a JSON object, not whether any value was taken: onPresetData drops
    // unknown keys and does nothing without a link.
    return JsonDocumentReader::read(presetJsonData.toUtf8()).isObject();
}

bool Preset::savePreset(const QString& presetName)
{
    if (!acceptName(presetName)) {
        return false;
    }
    // Stays true when there is no local folder, so a save that has no file to write does not count
    // as failed.
    bool written = true;
    const QString folder = localFolder();
    if (!folder.isEmpty()) {
        QString error;
        written =
            QDir().mkpath(folder) && JsonFile::write(folder + QLatin1Char('/') + presetName + JsonSuffix,
                                                     m_values, QJsonDocument::Indented, &error);
        if (!written) {
            qCWarning(lcMixer).noquote()
                << (error.isEmpty() ? QStringLiteral("Cannot create the preset folder ") + folder : error);
        }
    }
    // Runs even if the file failed; the result is then still false. A command that cannot be built
    // gives false although the file may have been written.
    if (hasLink()) {
        QString error;
        const QByteArray command = MixerLine::writeUserPreset(
            m_kind, presetName, QJsonDocument(m_values).toJson(QJsonDocument::Compact), &error);
        if (command.isEmpty()) {
            qCWarning(lcMixer).noquote() << error;
            emit presetRefused(error);
            return false;
        }
        send(command);
    }
    return written;
}

bool Preset::savePresetToFileLocation(const QString& fileDirectory, const QString& fileName) const
{
    if (!QDir(fileDirectory).exists()) {
        return false;
    }
    return JsonFile::write(fileDirectory + QLatin1Char('/') + fileName, m_values, QJsonDocument::Indented);
}

void Preset::renamePreset(const QString& presetName, const QString& newPresetName)
{
    if (acceptName(presetName) && acceptName(newPresetName)) {
        send(MixerLine::renamePreset(m_kind, presetName, newPresetName));
    }
}

void Preset::deletePreset(const QString& presetName)
{
    if (acceptName(presetName)) {
        send(MixerLine::deletePreset(m_kind, presetName));
    }
}

// ---- Working values -----------------------------------------------------------------------------

void Preset::onParamChanged(int chIndex, const QString& param, const QString& val, MixerLineOrigin origin)
{
    if (chIndex != selectedChannelIndex() || m_values.isEmpty() || !m_template.contains(param)) {
        return;
    }
    // A report that is no number (NaN and infinity included) stores nothing.
    bool isNumber = false;
    const double number = val.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number)) {
        return;
    }
    // take runs only for an Echo, so another origin leaves the noted line for the echo still due.
    // It removes the note whether or not it matches. Both sides pass through numberText, so "0.50"
    // matches a sent 0.5.
    const bool stripLine =
        origin == MixerLineOrigin::Echo && m_stripLines.take(param) == MixerLine::numberText(number);
    const QJsonValue held = m_values.value(param);
    // An echo of the strip's own line does not fill a value the preset holds as null; a report
    // that is not such an echo does.
    if (stripLine && (held.isNull() || held.isUndefined())) {
        return;
    }
    m_values.insert(param, m_sent.inFull(param.toUtf8(), number));
}

void Preset::stripSends(const QString& key, double value)
{
    m_stripLines.insert(key, MixerLine::numberText(value));
}

void Preset::onPresetData(const QString&, const QString& presetJsonData, bool)
{
    if (!hasLink()) {
        return;
    }
    const QJsonObject received = JsonDocumentReader::read(presetJsonData.toUtf8()).object();
    if (m_values.isEmpty()) {
        return;
    }
    // A merge: with template keys a and b and received keys b and c, only b changes; a keeps its
    // value and c is dropped. Text that is no object gives an empty one and changes nothing.
    for (auto it = received.constBegin(); it != received.constEnd(); ++it) {
        if (m_template.contains(it.key())) {
            m_values.insert(it.key(), it.value());
        }
    }
}

bool Preset::takeRequest(const QString& presetName)
{
    // A request is taken once. After picks of A and then B, a late answer for A gives false and
    // leaves B waiting; B's answer gives true, and a second one false.
    if (!m_pendingLoad || presetName != m_presetName) {
        return false;
    }
    m_pendingLoad = false;
    return true;
}

bool Preset::valueText(const QJsonValue& value, QByteArray* text)
{
    // The text may be filled even when the result is false (a number that is not finite, a refused
    // string), so it may be used only on true.
    switch (value.type()) {
    case QJsonValue::Bool:
        *text = value.toBool() ? "1" : "0";
        return true;
    case QJsonValue::Double:
        *text = MixerLine::numberText(value.toDouble());
        return std::isfinite(value.toDouble());
    case QJsonValue::String: {
        // A text that would end the line, add a field or carry a control character is not sent.
        const QString string = value.toString();
        *text = string.toUtf8();
        return std::none_of(string.cbegin(), string.cend(), [](QChar c) {
            return c == QLatin1Char('^') || c.unicode() < 0x20 || c.unicode() == 0x7f;
        });
    }
    default:
        // Null, and arrays or objects, which no parameter takes.
        return false;
    }
}

void Preset::sendValues(const QByteArrayList& prefixes)
{
    if (!hasLink() || m_values.isEmpty()) {
        return;
    }
    QStringList keys = m_values.keys();
    std::sort(keys.begin(), keys.end());
    for (const QString& key : qAsConst(keys)) {
        QByteArray text;
        if (!valueText(m_values.value(key), &text)) {
            continue;
        }
        const QByteArray word = key.toUtf8();
        // Noted before the lines go out, so an echo handled during send already finds it.
        if (m_values.value(key).isDouble()) {
            m_sent.note(word, m_values.value(key).toDouble());
        }
        // Each prefix gets the same text; with two prefixes and three values that can be sent, six
        // lines go out.
        for (const QByteArray& prefix : prefixes) {
            send(MixerLine::setValue(prefix + word, text));
        }
    }
}

} // namespace Nestra
