/*
 * Serves a fixed list of one loudspeaker-only row and three mixers, whose texts come from a static
 * table. The constructor fills m_entries and subscribes to the discovered devices; from then on
 * onDeviceList changes just the online flags, which data reads by row. Row i + 1 belongs to
 * Mixers[i] throughout, so the table, the row keys and the loop bounds of 3 must change together.
 */
#include "Model/lobby/LobbyDeviceListModel.h"

#include "Model/mixer/DiscoveredDeviceListModel.h"

namespace Nestra {

namespace {

struct MixerTexts
{
    const char* token;
    const char* name;
    const char* image;
    const char* info;
};

const MixerTexts Mixers[] = {
    {"rivoa", "BELVANE RivoA", "qrc:///Icons/RivoA.png",
     "Belvane RivoA - 12-channel Software controlled Digital Mixer with 4 Combi Preamps, 4 XLR Preamps, "
     "Integrated WiFi, 2 Aux Sends, and Onboard Digital Effects"},
    {"rivob", "BELVANE RivoB", "qrc:///Icons/RivoB.png",
     "Belvane RivoB - 16-channel Software controlled Digital Mixer with 8 Combi Preamps, 4 XLR Preamps, "
     "Integrated WiFi, 4 Aux Sends, and Onboard Digital Effects"},
    {"rivoc", "BELVANE RivoC", "qrc:///Icons/RivoC.png",
     "Belvane RivoC - 24-channel Software controlled Digital Mixer with 10 Combi Preamps, 10 XLR Preamps, "
     "Integrated WiFi, 8 Aux Sends, and Onboard Digital Effects"},
};

// Matches the whole token, case included: "rivob" finds the second entry, "RivoB" none. The result
// points into the static table, so callers need not free it; null means an unknown model.
const MixerTexts* mixer(const QString& token)
{
    for (const MixerTexts& entry : Mixers) {
        if (token == QLatin1String(entry.token)) {
            return &entry;
        }
    }
    return nullptr;
}

// Row 0 is the loudspeaker-only system; rows 1 to 3 the mixers, in the order above.
const char* const RowKeys[] = {"0.0.0.1", "0.0.0.2", "0.0.0.3", "0.0.0.4"};

} // namespace

LobbyDeviceListModel* LobbyDeviceListModel::instance(QObject* parent)
{
    // Built on the first call, whose parent is the one that counts; later calls ignore theirs.
    static LobbyDeviceListModel* list = new LobbyDeviceListModel(parent);
    return list;
}

LobbyDeviceListModel::LobbyDeviceListModel(QObject* parent)
    : QAbstractListModel(parent)
{
    beginInsertRows(QModelIndex(), 0, 3);
    m_entries.insert(QLatin1String(RowKeys[0]), {typeName(0), false, {}, {}});
    for (int i = 0; i < 3; ++i) {
        const MixerTexts& texts = Mixers[i];
        m_entries.insert(
            QLatin1String(RowKeys[i + 1]),
            {QLatin1String(texts.name), false, QLatin1String(texts.info), QLatin1String(texts.image)});
    }
    endInsertRows();
    // Direct, so the online flags are up to date before the emission of deviceList returns.
    connect(DiscoveredDeviceListModel::instance(nullptr), &DiscoveredDeviceListModel::deviceList, this,
            &LobbyDeviceListModel::onDeviceList, Qt::DirectConnection);
}

int LobbyDeviceListModel::rowCount(const QModelIndex&) const
{
    return m_entries.size();
}

QVariant LobbyDeviceListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.size()) {
        return {};
    }
    // The row is a position in m_entries' iteration order, which must therefore follow RowKeys;
    // the range check above keeps the iterator inside.
    const Entry& entry = *(m_entries.cbegin() + index.row());
    switch (role) {
    case ModelName:
        return entry.modelName;
    case Online:
        return entry.online;
    case Info:
        return entry.info;
    case Image:
        return entry.image;
    default:
        return {};
    }
}

QHash<int, QByteArray> LobbyDeviceListModel::roleNames() const
{
    return {{ModelName, "modelName"}, {Online, "online"}, {Info, "info"}, {Image, "image"}};
}

QString LobbyDeviceListModel::deviceName(const QString& model) const
{
    const MixerTexts* texts = mixer(model);
    return texts ? QLatin1String(texts->name) : QString();
}

QString LobbyDeviceListModel::deviceInfo(const QString& model)
{
    const MixerTexts* texts = mixer(model);
    return texts ? QLatin1String(texts->info) : QString();
}

QString LobbyDeviceListModel::deviceImage(const QString& model)
{
    const MixerTexts* texts = mixer(model);
    return texts ? QLatin1String(texts->image) : QString();
}

QString LobbyDeviceListModel::typeName(int row)
{
    if (row == 0) {
        return QStringLiteral("Velk Tarn SPEAKERS ONLY");
    }
    // Row 2 gives Mixers[1], "BELVANE RivoB"; a row outside 0 to 3 gives an empty string.
    return row >= 1 && row <= 3 ? QLatin1String(Mixers[row - 1].name) : QString();
}

QVariant LobbyDeviceListModel::getIndexData(int row, int role) const
{
    return data(index(row, 0), role);
}

void LobbyDeviceListModel::onDeviceList(const QMap<QString, DeviceInfo>& devices)
{
    // Starts from all offline on each call, so a mixer that has left the list loses its mark. Two
    // devices of model "rivob" give {false, true, false}: row 2 online once.
    bool online[3] = {false, false, false};
    for (const DeviceInfo& device : devices) {
        const QString name = deviceName(device.modelName);
        for (int i = 0; i < 3; ++i) {
            // An unknown model has an empty name and marks no row.
            if (!name.isEmpty() && name == QLatin1String(Mixers[i].name)) {
                online[i] = true;
                break;
            }
        }
    }
    for (int i = 0; i < 3; ++i) {
        const int row = i + 1;
        (m_entries.begin() + row)->online = online[i];
        emit dataChanged(index(row, 0), index(row, 0), {Online});
    }
}

} // namespace Nestra
