/*
 * Checks the lobby's device list, the record of one lobby system and the discovered-device list
 * through their public calls, comparing rows, signal counts and JSON. The first test works on the
 * two lists reached through instance(), feeding a discovery map into one and reading the online
 * marks from the other. The remaining tests build their own objects, so they start from an empty
 * state. Discovery input is a complete map of address to device, and the expectations describe how
 * each new map differs from the one before it.
 */
#include "Model/lobby/LobbyDeviceListModel.h"
#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/mixer/DiscoveredDeviceListModel.h"
#include "QtTestHelpers.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <utility>
#include <vector>

using namespace Nestra;

namespace {

QMap<QString, DeviceInfo> devices(const QStringList& tokens)
{
    QMap<QString, DeviceInfo> map;
    int host = 1;
    for (const QString& token : tokens) {
        const QString address = QStringLiteral("127.0.0.%1").arg(host++);
        map.insert(address, {address, token, QString()});
    }
    return map;
}

} // namespace

TEST(LobbyDeviceListModelTest, FixedRowsWhoseMixerMarksFollowTheDiscovery)
{
    LobbyDeviceListModel* list = LobbyDeviceListModel::instance(nullptr);
    ASSERT_EQ(list->rowCount(), 4);
    EXPECT_EQ(list->getIndexData(0).toString(), QStringLiteral("Velk Tarn SPEAKERS ONLY"));
    EXPECT_EQ(list->getIndexData(2).toString(), QStringLiteral("BELVANE RivoB"));
    EXPECT_EQ(list->getIndexData(3, LobbyDeviceListModel::Image).toString(),
              QStringLiteral("qrc:///Icons/RivoC.png"));
    EXPECT_TRUE(list->getIndexData(1, LobbyDeviceListModel::Info)
                    .toString()
                    .startsWith("Belvane RivoA - 12-channel"));
    // A row outside 0 to 3, or a role the model does not answer, yields an invalid QVariant.
    // Qt::DisplayRole is such a role; the name comes from the default role of getIndexData.
    EXPECT_FALSE(list->getIndexData(4).isValid());
    EXPECT_FALSE(list->getIndexData(-1).isValid());
    EXPECT_FALSE(list->getIndexData(1, Qt::DisplayRole).isValid());
    EXPECT_EQ(list->deviceName(QString()), QString());
    EXPECT_EQ(list->roleNames().value(LobbyDeviceListModel::Online), "online");

    struct Case
    {
        QStringList tokens;
        // Entry i belongs to row i + 1. Row 0 has no mixer behind it and is checked separately to
        // stay offline.
        bool online[3];
    };
    // The cases run in this order on the same list, so each one also checks that earlier marks go
    // out: the third lights rows 1 and 3, and the empty map of the fourth must clear both. "RivoA"
    // leaves row 1 dark because tokens match case-sensitively; unknown and empty tokens match no
    // row.
    const Case cases[] = {
        {{QStringLiteral("rivob"), QStringLiteral("rivob")}, {false, true, false}},
        {{QStringLiteral("RivoA"), QStringLiteral("rivox"), QString()}, {false, false, false}},
        {{QStringLiteral("rivoc"), QStringLiteral("rivoa")}, {true, false, true}},
        {{}, {false, false, false}},
    };
    QSignalSpy changes(list, &QAbstractItemModel::dataChanged);
    for (const Case& c : cases) {
        changes.clear();
        // Through the discovered-device list, as the discovery hands its maps over.
        emit DiscoveredDeviceListModel::instance(nullptr)->deviceList(devices(c.tokens));
        // Three signals are expected for every map, whether or not a mark changed. They are
        // counted right after the emit with no event loop in between, so the connection between
        // the lists has to deliver directly.
        EXPECT_EQ(changes.count(), 3) << c.tokens.join(',').toStdString();
        EXPECT_FALSE(list->getIndexData(0, LobbyDeviceListModel::Online).toBool());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(list->getIndexData(i + 1, LobbyDeviceListModel::Online).toBool(), c.online[i])
                << c.tokens.join(',').toStdString() << " row " << i + 1;
        }
    }
}

TEST(LobbySystemDataModelTest, NewRecordsStoredFormAndRestore)
{
    LobbySystemDataModel record;
    EXPECT_TRUE(record.isNew());
    EXPECT_FALSE(record.date().isEmpty());
    ASSERT_EQ(record.venueList().size(), 4);
    EXPECT_EQ(record.venueList().at(1), QStringLiteral("SMALL VENUE\nUp to 100 Occupancy"));
    ASSERT_EQ(record.genreList().size(), 13);
    EXPECT_EQ(record.genreList().last(), QStringLiteral("METAL"));

    QSignalSpy names(&record, &LobbySystemDataModel::systemNameChanged);
    record.setSystemName(QStringLiteral("Friday"));
    // Setting the same value again must not emit a second change.
    record.setSystemName(QStringLiteral("Friday"));
    EXPECT_EQ(names.count(), 1);
    record.setSystemType(QStringLiteral("BELVANE RivoB"));
    record.setSystemTypeIndex(2);
    record.setVenueTypeIndex(3);
    record.setVenueLoaded(true);
    record.setGenre(QStringLiteral("JAZZ"));

    const QJsonObject stored = record.toJsonObject();
    // Update this count when a stored field is added or removed. isNew stays out of the JSON, and
    // a restored record is never new.
    EXPECT_EQ(stored.size(), 8);
    EXPECT_FALSE(stored.contains(QStringLiteral("isNew")));
    std::unique_ptr<LobbySystemDataModel> restored(LobbySystemDataModel::fromJsonObject(stored));
    EXPECT_FALSE(restored->isNew());
    // Comparing the whole object catches a field that is written but not read back: a lost system
    // type index, for example, would return as 0 instead of 2.
    EXPECT_EQ(restored->toJsonObject(), stored);

    // Missing keys restore to empty or zero values. The date in particular stays empty, while a
    // newly constructed record gets one.
    std::unique_ptr<LobbySystemDataModel> empty(LobbySystemDataModel::fromJsonObject(QJsonObject()));
    EXPECT_FALSE(empty->isNew());
    EXPECT_TRUE(empty->date().isEmpty());
    EXPECT_TRUE(empty->systemName().isEmpty());
    EXPECT_EQ(empty->systemTypeIndex(), 0);
}

namespace {

DeviceInfo mixer(const char* address, const char* model, const char* serial)
{
    return {QString::fromLatin1(address), QString::fromLatin1(model), QString::fromLatin1(serial)};
}

// Keyed by address, as the discovery maps are, so a second device with the same address would
// replace the first.
QMap<QString, DeviceInfo> update(std::initializer_list<DeviceInfo> list)
{
    QMap<QString, DeviceInfo> map;
    for (const DeviceInfo& device : list) {
        map.insert(device.ipAddress, device);
    }
    return map;
}

} // namespace

TEST(DiscoveredDeviceListModelTest, UpdatesBecomeSingleRowChangesInAddressTextOrder)
{
    DiscoveredDeviceListModel list(nullptr);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy addresses(&list, &DiscoveredDeviceListModel::ipAddressesChanged);
    QSignalSpy mixers(&list, &DiscoveredDeviceListModel::mixerListChanged);
    const DeviceInfo a = mixer("9.0.0.1", "rivoa", "A1");
    const DeviceInfo b = mixer("10.0.0.2", "rivob", "B2");

    list.onDeviceList(update({a}));
    list.onDeviceList(update({a, b}));
    ASSERT_EQ(inserted.count(), 2);
    // The signal carries parent, first and last row, so two zeros mean a single row inserted at
    // the top.
    EXPECT_EQ(inserted.at(1).at(1).toInt(), 0); // B sorts first as text
    EXPECT_EQ(inserted.at(1).at(2).toInt(), 0);
    // The map holds only what the latest update added, serial number to model name; A1 arrived one
    // update earlier and has dropped out.
    EXPECT_EQ(list.mixerList(), (QMap<QString, QString>{{"B2", "rivob"}}));
    EXPECT_EQ(list.ipAddresses(), (QStringList{"10.0.0.2", "9.0.0.1"}));
    EXPECT_EQ(list.data(0).toString(), QStringLiteral("10.0.0.2"));
    EXPECT_EQ(list.data(1, DiscoveredDeviceListModel::SerialNumber).toString(), QStringLiteral("A1"));
    EXPECT_FALSE(list.data(-1).isValid());
    EXPECT_FALSE(list.data(2).isValid());
    EXPECT_FALSE(list.data(0, Qt::UserRole).isValid());
    EXPECT_FALSE(list.data(0, DiscoveredDeviceListModel::SerialNumber + 1).isValid());

    // The same devices again: no row changes, the new-mixer map empties once.
    addresses.clear();
    mixers.clear();
    list.onDeviceList(update({a, mixer("10.0.0.2", "rivoc", "B2")}));
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(addresses.count(), 0);
    EXPECT_EQ(mixers.count(), 1);
    // Address and serial number identify a device. A different model name alone leaves the row as
    // it was.
    EXPECT_EQ(list.data(0, DiscoveredDeviceListModel::ModelName).toString(), QStringLiteral("rivob"));
    list.onDeviceList(update({a, b}));
    // The map was already empty, so there is no further signal.
    EXPECT_EQ(mixers.count(), 1);

    // Another serial number at an address is another mixer; no serial number, no map entry.
    list.onDeviceList(update({mixer("9.0.0.1", "rivoc", "C3"), b, mixer("192.168.1.10", "rivoa", "")}));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(list.mixerList(), (QMap<QString, QString>{{"C3", "rivoc"}}));
    EXPECT_EQ(list.ipAddresses(), (QStringList{"10.0.0.2", "192.168.1.10", "9.0.0.1"}));

    // Nothing heard: every row goes, always the first remaining one.
    removed.clear();
    list.onDeviceList({});
    ASSERT_EQ(removed.count(), 3);
    for (const QList<QVariant>& args : removed) {
        EXPECT_EQ(args.at(1).toInt(), 0);
    }
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_TRUE(list.ipAddresses().isEmpty());
}

// What is new is what came into the list since the last announcement, but the mixer of the
// application's own connection, which stays no news until it leaves the list and comes back.
TEST(DiscoveredDeviceListModelTest, NewDevicesAreThoseListedSinceTheAnnouncementButTheOwnMixer)
{
    const DeviceInfo own = mixer("10.0.0.1", "rivoc", "OWN");
    const DeviceInfo other = mixer("10.0.0.2", "rivob", "B2");
    const QString ownAddress = own.ipAddress;
    enum Step
    {
        Heard,
        Announced,
    };
    // The steps are played in order, then newDevices() is asked with the address of the
    // application's own connection, empty when there is none, and must return exactly the
    // addresses in fresh.
    struct Case
    {
        const char* what;
        std::vector<std::pair<Step, QMap<QString, DeviceInfo>>> steps;
        QString asking;
        QStringList fresh;
    };
    const Case cases[] = {
        {"the own mixer at start", {{Heard, update({own})}}, ownAddress, {}},
        {"the own mixer back after a drop",
         {{Heard, update({own})}, {Announced, {}}, {Heard, {}}, {Heard, update({own})}},
         ownAddress,
         {}},
        {"another mixer beside the own one", {{Heard, update({own, other})}}, ownAddress, {"10.0.0.2"}},
        {"without a connection every mixer is new",
         {{Heard, update({own, other})}},
         QString(),
         {"10.0.0.1", "10.0.0.2"}},
        {"announced: nothing new", {{Heard, update({own, other})}, {Announced, {}}}, ownAddress, {}},
        {"announced, heard again: nothing new",
         {{Heard, update({other})}, {Announced, {}}, {Heard, update({own, other})}},
         ownAddress,
         {}},
        {"gone before it was announced", {{Heard, update({other})}, {Heard, update({own})}}, ownAddress, {}},
        {"another mixer at a known address",
         {{Heard, update({other})}, {Announced, {}}, {Heard, update({mixer("10.0.0.2", "rivoa", "A9")})}},
         ownAddress,
         {"10.0.0.2"}},
    };
    for (const Case& c : cases) {
        DiscoveredDeviceListModel list(nullptr);
        for (const auto& [step, devices] : c.steps) {
            if (step == Heard) {
                list.onDeviceList(devices);
            } else {
                // An announcement uses no devices, so the map of such a step is left empty.
                list.announced();
            }
        }
        EXPECT_EQ(list.newDevices(c.asking), c.fresh) << c.what;
    }

    // The own mixer, once passed over, is no news after its connection ends either.
    DiscoveredDeviceListModel list(nullptr);
    list.onDeviceList(update({own}));
    EXPECT_TRUE(list.newDevices(ownAddress).isEmpty());
    EXPECT_TRUE(list.newDevices(QString()).isEmpty());
}
