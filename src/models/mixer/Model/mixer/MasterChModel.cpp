/*
 * Keeps the main master's level, mute, preset and screen flags, and turns changes into mixer
 * commands and Qt signals. Mute has no field of its own: it is read out of m_muteAll, so setMute
 * and setMuteAll both work on that mask and announce a change of its main bit. The level passes
 * through m_sent, which ties a value reported by the mixer to the one last sent. Snapshots go
 * through the Qt property system by name, so a restore runs the same setters as a user's change.
 */
#include "Model/mixer/MasterChModel.h"

#include "MixerLink/MixerLine.h"
#include "Model/mixer/IStripHost.h"
#include "Model/parameters/CompressorModel.h"

namespace Nestra {

namespace {

// The family presets in stepping order.
const char* const FamilyPresets[] = {"ROCK", "COUNTRY"};
constexpr int FamilyPresetCount = int(sizeof(FamilyPresets) / sizeof(FamilyPresets[0]));

// The snapshot's properties besides "presetName" (the meters are live readings, not kept).
const char* const SnapshotProperties[] = {"showPrePost", "link", "showControls", "showMenu", "gain", "mute"};

} // namespace

MasterChModel::MasterChModel(QObject* parent)
    : ChModel(parent)
{
    bindMeters(nullptr, MeterId::Master, 0);
}

MasterChModel::MasterChModel(MeterStore* meters, IStripHost& host)
    : ChModel(host.owner())
    , m_host(&host)
{
    bindMeters(meters, MeterId::Master, 0);
}

void MasterChModel::send(const QByteArray& command) const
{
    if (m_host) {
        m_host->sendCommand(command);
    }
}

void MasterChModel::setMuteAll(quint64 mask, bool fromDevice)
{
    if (mask == m_muteAll) {
        return;
    }
    if (!fromDevice) {
        send(MixerLine::setValue("mgmask", QByteArray::number(mask)));
    }
    // Read before the mask is replaced, because mute() is computed from it. Going from 0x800001 to
    // 0x1 announces false; going from 0x1 to 0x3 changes only groups and announces nothing.
    const bool wasMuted = mute();
    m_muteAll = mask;
    if (wasMuted != mute()) {
        emit muteChanged(mute());
    }
}

void MasterChModel::setGain(double val, bool fromDevice, bool fromCache)
{
    if (fromDevice) {
        val = m_sent.inFull("mix", val);
    }
    // With fromCache the comparison is skipped, so a loaded level is sent even when it equals the
    // current one.
    if (!fromCache && sameValue(gain(), val)) {
        return;
    }
    if (!fromDevice) {
        m_sent.note("mix", val);
        send(MixerLine::setNumber("m.mix", val));
    }
    storeGain(val, fromDevice);
}

void MasterChModel::setMute(bool val, bool fromDevice, bool fromCache)
{
    if (fromDevice || (!fromCache && val == mute())) {
        return;
    }
    // With m_muteAll at 0x5, muting gives 0x800005 and unmuting gives 0x5 again, so groups 0 and 2
    // stay muted throughout.
    const quint64 mask = val ? (m_muteAll | MainMuteBit) : (m_muteAll & ~MainMuteBit);
    // A Load or a Send sends the main's mute as it sends every value, whatever the mixer holds.
    if (mask != m_muteAll || fromCache) {
        send(MixerLine::setValue("mgmask", QByteArray::number(mask)));
        m_muteAll = mask;
    }
    emit muteChanged(val);
}

QString MasterChModel::presetName() const
{
    return QLatin1String(FamilyPresets[m_preset]);
}

void MasterChModel::stepPreset(int step)
{
    // Adding the count keeps the left operand of % from going negative on a step back: from 0, (0
    // - 1 + 2) % 2 is 1, while -1 % 2 would be -1 and index outside the table.
    m_preset = (m_preset + step + FamilyPresetCount) % FamilyPresetCount;
    emit presetNameChanged();
}

void MasterChModel::setNextPreset()
{
    stepPreset(1);
}

void MasterChModel::setPrevPreset()
{
    stepPreset(-1);
}

void MasterChModel::setShowPrePost(bool val)
{
    m_showPrePost = val;
    emit showPrePostChanged();
}

void MasterChModel::setLink(bool val)
{
    m_link = val;
    emit linkChanged();
}

void MasterChModel::setShowControls(bool val)
{
    m_showControls = val;
    emit showControlsChanged();
}

void MasterChModel::setShowMenu(bool val)
{
    m_showMenu = val;
    emit showMenuChanged();
}

QVariant MasterChModel::serialize() const
{
    QVariantMap map;
    for (const char* name : SnapshotProperties) {
        map.insert(QLatin1String(name), property(name));
    }
    map.insert(QStringLiteral("presetName"), presetName());
    return map;
}

void MasterChModel::deserialize(const QVariant& value)
{
    const QVariantMap map = value.toMap();
    for (const char* name : SnapshotProperties) {
        const QVariant entry = map.value(QLatin1String(name));
        // A key absent from the map gives an invalid QVariant, so a partial snapshot leaves that
        // property alone.
        if (entry.isValid() && entry != QVariant(QString())) {
            // The property system calls the setter with its default arguments, so a restored mute
            // counts as a user's change, and one equal to the current state is not sent.
            setProperty(name, entry);
        }
    }
    const QString name = map.value(QStringLiteral("presetName")).toString();
    for (int id = 0; id < FamilyPresetCount; ++id) {
        if (name == QLatin1String(FamilyPresets[id])) {
            m_preset = id;
            emit presetNameChanged();
            break;
        }
    }
}

} // namespace Nestra
