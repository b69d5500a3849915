#pragma once

#include "Model/mixer/files/SystemDataVersion.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <mutex>

namespace Nestra {

class FxModel;
class MixerModel;

// The mixer part of a saved system: files in the system folder, without extension, each
// one indented JSON object carrying "appVersion": "ch<n>" per input channel in use,
// "lineInData", "groupAndPair", "auxAndMaster", "fxPreset" and "fxChannelData". Files are
// replaced atomically. A file that does not parse is ignored when loading; the next save keeps
// it as "<name>.invalid" before replacing it, and leaves it in place when that copy fails.
//
// A stored part is rewritten only when the run holds something newer for it: what was loaded
// from it, or what the user or the mixer changed since. What the model cannot hold is kept as
// stored: the aux sends and aux masters of buses the mixer model lacks, keys this version does
// not write, and the preset of an effects engine that is not there (yet) - with no engine the
// effects-preset file stays byte for byte, and an engine made later takes the stored preset.
class SystemDataFiles
{
public:
    // The files a save could not write, by path, each with the reason in the writer's words
    // (also logged); empty when every file was saved or nothing was due.
    using Failures = QMap<QString, QString>;

    explicit SystemDataFiles(MixerModel& model);

    Failures saveChannel(int channel);
    Failures saveLineIn();
    Failures saveGroupAndPair();
    Failures saveAuxAndMaster();
    Failures saveFx();

    void loadChannel(int channel);
    void loadLineIn();
    void loadGroupAndPair();
    void loadAuxAndMaster();
    void loadFx();

    // The mixer reported the effects engine of slot 0..3 (just made). The preset stored for
    // that engine (slot 0 is engine 1, slot 1 engine 2 when a reverb) and the effects preset
    // stored with the slot's effects return, when they still wait for an engine: the simulated
    // mixer's engine takes them; a connected mixer's keeps its own when its settings are being
    // received (`receiving`), and otherwise they wait for the system to be sent.
    void engineMade(int slot, bool receiving);
    // The model no longer holds the loaded system's files (it takes the mixer's settings).
    void forgetWaiting();

    static constexpr const char* AppVersion = SystemDataAppVersion;

private:
    bool mayWrite() const;
    QString path(const QString& name) const;
    // Writes object (plus "appVersion"), or removes the file when object is empty; a file it
    // could not write or remove goes into failures.
    void store(const QString& name, QJsonObject object, bool removeWhenEmpty, Failures& failures);

    // The effects engine that takes the preset stored as engine `number`, or null.
    FxModel* engineFor(int number) const;
    void applyStoredPreset(FxModel* engine, int number, const QJsonObject& presets) const;

    MixerModel& m_model;
    // The stored effects-preset entries (the keys "fxPreset<n>...") of engines 1 and 2 that no
    // engine has taken since the load: empty for none.
    QJsonObject m_waitingFx[2];
    // The stored records of the effects returns whose slot had no engine at the load: the
    // engine resets the return's effects preset to its type's default when it comes.
    QJsonObject m_waitingReturns[4];
    // Serialises every save and load of the system files; not recursive.
    static std::mutex s_lock;
};

} // namespace Nestra
