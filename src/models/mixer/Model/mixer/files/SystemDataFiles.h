#pragma once

#include "Model/mixer/files/JsonFile.h"
#include "Model/mixer/files/SystemDataVersion.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>

namespace Nestra {

class AuxMasterModel;
class EffectsState;
class GlobalFXModel;
class ISavedGroupings;
class LineInChannel;
class MasterChModel;
class MixerChModel;
class PairModel;
class ViewGroupModel;

// The mixer part of a saved system: files in the system folder, without extension, each
// one indented JSON object carrying "appVersion": "ch<n>" per input channel in use,
// "lineInData" (the line input's record with its aux sends, "auxSendsValues" as in a channel
// file), "groupAndPair", "auxAndMaster", "fxPreset" and "fxChannelData". Files are
// replaced atomically. A file that does not parse is ignored when loading; the next save keeps
// it as "<name>.invalid" before replacing it, and leaves it in place when that copy fails.
//
// A save writes a system only from what its own Load applied and what changed since: nothing
// is written while a Load or a Send applies the files (a save asked meanwhile is made once it is
// over), and until the link has handed back every echo of what the Load sent
// (SystemFileWrites) a save writes, once, the files as the Load left the strips, kept
// when it ended; the save asked for is made from the strips once the last echo is in.
//
// A stored part is rewritten only when the run holds something newer for it: what was loaded
// from it, or what the user or the mixer changed since; the effects-preset file stays byte for
// byte while its content would not change. What the model cannot hold is kept as stored: the aux sends and
// aux masters of buses the mixer model lacks, keys this version does not write, and the preset of an effects
// engine the effects state holds nothing for. The effects state is stored in two files, each engine's preset
// in "fxPreset" (engine 1, and engine 2 when it is a reverb) and again with its effects return in
// "fxChannelData"; a load takes the engine's entry over the return's copy.
class SystemDataFiles
{
public:
    // The files a save could not write, by path, each with the reason in the writer's words
    // (also logged); empty when every file was saved or nothing was due.
    using Failures = QMap<QString, QString>;

    // One file as a save writes it: its object (without "appVersion"; an empty one removes the
    // file when removeWhenEmpty), and the file as it was when the object was made.
    struct Part
    {
        QString name;
        QJsonObject object;
        bool removeWhenEmpty = false;
        JsonFile::Read onDisk;
    };
    using Parts = QList<Part>;

    // What the files read and apply of the mixer model that owns them.
    class Host
    {
    public:
        virtual ~Host() = default;
        // The folder of the system the model holds; empty while it holds none.
        virtual QString systemPath() const = 0;
        // The strips hold what a save may write (no model change is under way), and the
        // session lets the files be written from them now (MixerModel::systemFilesWritable).
        virtual bool persistenceReady() const = 0;
        virtual bool systemFilesWritable() = 0;
        virtual int numInputs() const = 0;
        virtual int numAux() const = 0;
        // The strip of channel index, the Line In, the master, the aux masters, the view
        // groups, the pairs and the effects returns, as the model holds them.
        virtual MixerChModel* getChModel(int index) const = 0;
        virtual LineInChannel* getLineInChannel() const = 0;
        virtual MasterChModel* masterChModel() const = 0;
        virtual QList<AuxMasterModel*> auxMasterModels() const = 0;
        virtual const QList<ViewGroupModel*>& groups() const = 0;
        virtual const QList<PairModel*>& pairs() const = 0;
        virtual QList<GlobalFXModel*> getFxChannels() const = 0;
        virtual EffectsState& effectsState() const = 0;
        // Where the stored groups and pairs are made again.
        virtual ISavedGroupings& groupings() = 0;
    };

    explicit SystemDataFiles(Host& host);

    Failures saveChannel(int channel);
    Failures saveLineIn();
    Failures saveGroupAndPair();
    Failures saveAuxAndMaster();
    Failures saveFx();

    // Keeps every file a whole save would write now, as it would write it, whether the system
    // may be written now or not: what a Load has just applied.
    void keepLoaded();
    // Writes what was kept into the system folder, once; nothing when nothing is kept.
    Failures writeLoaded();
    void dropLoaded() { m_loaded.clear(); }

    // Applies the channel's file, a channel fed by an I/O device too; false when there is no
    // strip or no file whose settings could be applied.
    bool loadChannel(int channel);
    void loadLineIn();
    void loadGroupAndPair();
    void loadAuxAndMaster();
    void loadFx();

    static constexpr const char* AppVersion = SystemDataAppVersion;

private:
    bool mayWrite() const;
    // Writes what compose adds, when the system may be written now.
    Failures save(const std::function<void(Parts&)>& compose);
    void addChannel(int channel, Parts& parts) const;
    void addLineIn(Parts& parts) const;
    void addGroupAndPair(Parts& parts) const;
    void addAuxAndMaster(Parts& parts) const;
    void addFx(Parts& parts) const;
    QString path(const QString& name) const;
    // The file as it is now, read once per save.
    JsonFile::Read stored(const QString& name) const;
    // Writes object (plus "appVersion") over the stored file, or removes the file when object
    // is empty; a file it could not write or remove goes into failures.
    void store(const QString& name, QJsonObject object, bool removeWhenEmpty, const JsonFile::Read& onDisk,
               Failures& failures);

    Parts composeAll() const;

    Host& m_host;
    Parts m_loaded;
    // The line input's aux sends as a Load of a file without them left them (a file of a version
    // that did not keep them): the system holds none of its own while they are unchanged.
    std::optional<QJsonArray> m_lineInSendsAsLoaded;
    // Serialises every save and load of the system files; not recursive.
    static std::mutex s_lock;
};

} // namespace Nestra
