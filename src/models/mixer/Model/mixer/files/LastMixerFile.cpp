/*
 * Maps two texts to a flat JSON object and back through JsonFile. Callers pass the path in, so
 * path() only names the usual place.
 */
#include "Model/mixer/files/LastMixerFile.h"

#include "Locations.h"
#include "Model/mixer/MixerLog.h"
#include "Model/mixer/files/JsonFile.h"

#include <QJsonObject>

namespace Nestra {

namespace {

const QString IpAddressKey = QStringLiteral("ipAddress");
const QString RivoModelKey = QStringLiteral("rivoModel");

} // namespace

QString LastMixerFile::path()
{
    return g_genericDataLocation + QStringLiteral("/lastMixerIPAndTypeFile.json");
}

LastMixerFile::Mixer LastMixerFile::read(const QString& path)
{
    const JsonFile::Read read = JsonFile::read(path);
    if (read.status == JsonFile::Read::Unreadable) {
        // Only an Unreadable file is logged; a Missing or Invalid one gives empty texts without a
        // message.
        qCWarning(lcMixer).noquote() << QStringLiteral("Failed to open file %1: %2").arg(path, read.error);
    }
    if (read.status != JsonFile::Read::Ok) {
        return {};
    }
    return {read.object.value(IpAddressKey).toString(), read.object.value(RivoModelKey).toString()};
}

bool LastMixerFile::write(const QString& path, const Mixer& mixer, QString* error)
{
    // The object starts empty and not from the stored file, so a write drops any other members the
    // file held.
    QJsonObject json;
    json.insert(IpAddressKey, mixer.ipAddress);
    json.insert(RivoModelKey, mixer.rivoModel);
    return JsonFile::write(path, json, QJsonDocument::Indented, error);
}

} // namespace Nestra
