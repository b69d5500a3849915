#pragma once

#include "Model/mixer/files/SystemDataVersion.h"

#include <QJsonObject>
#include <QString>

#include <mutex>

namespace Nestra {

class MixerModel;

// The mixer part of a saved system: files in the system folder, without extension, each
// one indented JSON object carrying "appVersion": "ch<n>" per input channel in use,
// "lineInData", "groupAndPair", "auxAndMaster", "fxPreset" and "fxChannelData". Files are
// replaced atomically. A file that does not parse is ignored when loading; the next save keeps
// it as "<name>.invalid" before replacing it, and leaves it in place when that copy fails.
class SystemDataFiles
{
public:
    explicit SystemDataFiles(MixerModel& model);

    void saveChannel(int channel);
    void saveLineIn();
    void saveGroupAndPair();
    void saveAuxAndMaster();
    void saveFx();

    void loadChannel(int channel);
    void loadLineIn();
    void loadGroupAndPair();
    void loadAuxAndMaster();
    void loadFx();

    static constexpr const char* AppVersion = SystemDataAppVersion;

private:
    bool mayWrite() const;
    QString path(const QString& name) const;
    // Writes object (plus "appVersion"), or removes the file when object is empty.
    void store(const QString& name, QJsonObject object, bool removeWhenEmpty);

    MixerModel& m_model;
    // Serialises every save and load of the system files; not recursive.
    static std::mutex s_lock;
};

} // namespace Nestra
