#pragma once

#include "MixerLink/MixerLineOrigin.h"

#include "Model/mixer/SentNumbers.h"

#include <QByteArrayList>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Nestra {

class IStripHost;

// The base of every preset object: one preset kind (a kind word such as "ch", "eqch",
// "dynch" or "fxrev") applied to one target. It keeps the kind's factory and user preset
// names as the mixer last reported them (shared by every object of the kind), asks the
// mixer for lists and presets, stores, renames and deletes user presets on the mixer and
// in the local preset folder, and keeps the working values of the current preset: one JSON
// member per parameter key of the kind's template, following the channel's live values.
//
// Sending a received preset to the mixer is the subclasses' onPresetData; the base only
// merges it into the working values.
//
// Local preset files live at <documents>/presets/<mixer type>/<kind>/<name>.json, one JSON
// object in indented form with its keys in ascending order, written atomically. Preset
// names are plain names: a name that could leave that folder or break a command line
// ("/", "\", "..", "^", control characters ...) is refused with presetRefused.
//
// Everything runs on the GUI thread; the link's replies arrive as queued calls.
class Preset : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        QStringList presetNameList READ presetNameList WRITE setPresetNameList NOTIFY presetNameListChanged)
    Q_PROPERTY(QString presetName READ presetName NOTIFY presetNameChanged)
    Q_PROPERTY(int currentPresetIndex READ currentPresetIndex NOTIFY currentPresetIndexChanged)
    Q_PROPERTY(int selectedChannelIndex READ selectedChannelIndex WRITE setSelectedChannelIndex)
    Q_PROPERTY(QStringList localPresetList READ localPresetList WRITE setLocalPresetList NOTIFY
                   localPresetListChanged)
    Q_PROPERTY(QStringList factoryPresetList READ factoryPresetList WRITE setFactoryPresetList NOTIFY
                   factoryPresetListChanged)
    Q_PROPERTY(
        QStringList userPresetList READ userPresetList WRITE setUserPresetList NOTIFY userPresetListChanged)
    Q_PROPERTY(QStringList filteredFactoryPresetList READ filteredFactoryPresetList WRITE
                   setFilteredFactoryPresetList NOTIFY filteredFactoryPresetListChanged)

public:
    Preset(IStripHost* host, const QString& kind, QObject* parent = nullptr);

    // The kind word: the mixer's preset commands, the local folder and the lists use it.
    QString presetKind() const { return m_kind; }
    // The preset asked for was asked of no mixer that is there now: a later answer under its
    // name is another preset's request answered.
    void forgetRequest() { m_pendingLoad = false; }

    QStringList presetNameList() const { return m_presetNameList; }
    QString presetName() const { return m_presetName; }
    // Whether the current preset is one of the mixer's factory presets, as it was made current:
    // picked from the lists, read from a user's file, or loaded with its stored flag (before the
    // mixer has listed anything, as at the start).
    bool currentIsFactory() const { return m_currentIsFactory; }
    int currentPresetIndex() const { return m_currentPresetIndex; }
    QStringList localPresetList() const { return m_localPresetList; }
    QStringList factoryPresetList() const { return m_factoryPresetList; }
    QStringList userPresetList() const { return m_userPresetList; }
    QStringList filteredFactoryPresetList() const { return m_filteredFactoryPresetList; }

    // Asks the mixer for the kind's preset names ("PRESETLIST^<kind>").
    Q_INVOKABLE virtual void presetList();
    // Makes the named preset current and asks the mixer for it ("READPRESET^<kind>^f:" or
    // "^u:" and the name); in offline mode a user preset is read from its local file. An
    // empty name does nothing.
    Q_INVOKABLE virtual void loadPreset(const QString& presetName, bool fromCache = false);
    // Reads the user preset from its local file and applies it.
    Q_INVOKABLE virtual void loadPresetFromFile(const QString& presetName);
    // Reads folder/fileName and applies it under presetName; false when it does not open.
    Q_INVOKABLE virtual bool loadPresetFromFileLocation(const QString& fileDirectory, const QString& fileName,
                                                        const QString& presetName);
    // Applies presetJsonData under presetName; false when the text is not a JSON object.
    Q_INVOKABLE virtual bool loadPresetFromJsonData(const QString& presetName, const QString& presetJsonData,
                                                    bool factory);
    // Writes the working values to the local preset file and to the mixer as a user
    // preset. The file is skipped while no mixer type is known; a name that is not a plain
    // name writes and sends nothing. False when refused or when the file failed.
    Q_INVOKABLE virtual bool savePreset(const QString& presetName);
    // Writes the working values, indented, to folder/fileName; false when the folder is
    // missing or the write fails.
    Q_INVOKABLE virtual bool savePresetToFileLocation(const QString& fileDirectory,
                                                      const QString& fileName) const;
    // Rename and delete act on the mixer's user presets only.
    Q_INVOKABLE virtual void renamePreset(const QString& presetName, const QString& newPresetName);
    Q_INVOKABLE virtual void deletePreset(const QString& presetName);
    // True when the kind's factory names (as the mixer reported them) hold the name.
    Q_INVOKABLE bool isFactoryPreset(const QString& presetName) const;
    // Adds the local preset files' names that the mixer did not report to the user names.
    Q_INVOKABLE void loadLocalPresetNames();

    virtual int selectedChannelIndex() const { return m_selectedChannelIndex; }
    virtual int selectedLineIn() const { return m_selectedLineIn; }
    virtual void setSelectedLineIn(int lineIn) { m_selectedLineIn = lineIn; }
    // Position of the name in presetNameList, -1 when absent.
    Q_INVOKABLE virtual int getPresetIndexforPresetName(const QString& presetName) const;
    virtual int getFxPresetIndex() const { return m_fxPresetIndex; }
    virtual void setFxPresetIndex(int index) { m_fxPresetIndex = index; }

    int instrumentType() const { return m_instrumentType; }
    // The channel's instrument type (InstrumentBase::InstrumentType); chooses the factory
    // names offered. Rebuilds the lists also when unchanged.
    void setInstrumentType(int type);

    QJsonObject presetJsonData() const { return m_values; }

    // The local preset folder of the kind for the mixer type now set; empty while the
    // documents folder or the mixer type is unknown.
    QString localFolder() const;
    // The same for the kind and the mixer type given by its token ("rivoc" ...).
    static QString localFolder(const QString& token, const QString& kind);
    // Sends the user's stored presets of kind for host's mixer model to the mixer, each as
    // "WRITEPRESET" of its name and its values, in the order the preset lists show them; a
    // file that does not read, or whose values cannot go on a line, is skipped.
    static void sendLocalPresets(IStripHost& host, const QString& kind);
    // The local user preset files of a folder: its "*.json" files sorted by name ignoring
    // case (the one order of local presets everywhere), without those whose preset name is
    // no plain name or repeats an earlier one.
    static QStringList localPresetFiles(const QString& folder);
    // The preset name of a local file: its name up to the first ".".
    static QString localPresetName(const QString& fileName);
    // Why name cannot be a preset name, or an empty text when it can.
    static QString nameError(const QString& presetName);

public slots:
    virtual void setPresetNameList(const QStringList& presetNameList);
    void setSelectedChannelIndex(int index) { m_selectedChannelIndex = index; }
    void setLocalPresetList(const QStringList& list);
    void setFactoryPresetList(const QStringList& list);
    void setUserPresetList(const QStringList& list);
    void setFilteredFactoryPresetList(const QStringList& list);
    void onFactoryPresetNameList(const QString& dir, const QStringList& presetNameList);
    void onUserPresetNameList(const QString& dir, const QStringList& presetNameList);
    // A strip of channel chIndex took a parameter under its template key: the working values
    // take it (as a number) when it is this object's channel and the template holds the key;
    // the echo of a line the owning strip sent for the preset (stripSends) where the preset
    // holds no value gives it none.
    virtual void onParamChanged(int chIndex, const QString& param, const QString& val,
                                MixerLineOrigin origin = MixerLineOrigin::Report);
    // Merges the template's keys of the preset text into the working values.
    virtual void onPresetData(const QString& presetName, const QString& presetJsonData, bool factory);

signals:
    void presetNameListChanged(const QStringList& presetNameList);
    void localPresetListChanged(const QStringList& localPresetList);
    void factoryPresetListChanged(const QStringList& factoryPresetList);
    void userPresetListChanged(const QStringList& userPresetList);
    void filteredFactoryPresetListChanged(const QStringList& filteredFactoryPresetList);
    void presetNameChanged(const QString& presetName);
    void currentPresetIndexChanged(int currentPresetIndex);
    // A name or value was refused; message names the culprit and the reason.
    void presetRefused(const QString& message);

protected:
    // A kind whose parameter keys are those of another kind's template.
    Preset(IStripHost* host, const QString& kind, const QString& templateKind, QObject* parent);

    // The mixer model the preset serves, null for none.
    IStripHost* host() const { return m_host; }
    void setPresetKind(const QString& kind) { m_kind = kind; }
    bool templateHolds(const QString& key) const { return m_template.contains(key); }
    // The owning strip sends a line of value for key on its own for the preset (a bypass switched
    // back off before the next preset): the next echo of key is that line's when it carries that
    // value. One of another value is a later line's, the strip's never having come back (dropped
    // with the session it was sent in).
    void stripSends(const QString& key, double value);
    void storeValue(const QString& key, const QJsonValue& value) { m_values.insert(key, value); }
    // True, clearing the pending request, when a request for exactly this name is pending.
    bool takeRequest(const QString& presetName);
    // A preset asked for has not come yet.
    bool loadPending() const { return m_pendingLoad; }
    // Shows presetName as the current preset, a factory one or the user's, at its place in that
    // list (-1 when absent).
    void showCurrentPreset(const QString& presetName, bool factory) { setCurrentPreset(presetName, factory); }
    // Sends every non-null working value in ascending key order as "SETD^<prefix><key>^<value>",
    // once per prefix ("i.3", "l.0" ...), all prefixes of one key before the next key.
    void sendValues(const QByteArrayList& prefixes);
    // Hands one command to the mixer link (nothing without a model or link).
    virtual void send(const QByteArray& command) const;
    // The value as the mixer reads it: "1"/"0", six significant figures, or the text; false
    // for a value that cannot be sent (null, array, object, a text that would break the line).
    static bool valueText(const QJsonValue& value, QByteArray* text);
    bool hasLink() const;
    // The preset name as the mixer's lists and the files use it; false (with presetRefused)
    // when it is no plain name.
    bool acceptName(const QString& presetName);

private slots:
    void refreshPresetLists();

private:
    // Stores a different list and announces it; an equal one (element by element, case
    // included) changes nothing.
    void setList(QStringList& stored, const QStringList& list, void (Preset::*changed)(const QStringList&));
    void setCurrentPreset(const QString& presetName, bool factory);
    bool readLocalFile(const QString& path, QString* text) const;

    IStripHost* m_host;
    QJsonObject m_values;
    // The values last sent, which the mixer's reports of them stand for.
    SentNumbers m_sent;
    // The keys whose next echo may be a line the owning strip sent for the preset, with the
    // value text of that line.
    QHash<QString, QByteArray> m_stripLines;
    QJsonObject m_template;
    QString m_kind;
    QString m_presetName;
    int m_currentPresetIndex = -1;
    bool m_currentIsFactory = false;
    int m_selectedChannelIndex = -1;
    int m_selectedLineIn = -1;
    int m_fxPresetIndex = -1;
    bool m_pendingLoad = false;
    QStringList m_presetNameList;
    QStringList m_localPresetList;
    QStringList m_factoryPresetList;
    QStringList m_userPresetList;
    QStringList m_filteredFactoryPresetList;
    int m_instrumentType = 0;
};

} // namespace Nestra
