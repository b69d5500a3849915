#include "Model/DiscoveredDeviceListModel.h"
#include "Model/LobbyDeviceListModel.h"
#include "Model/LobbySystemDataModel.h"
#include "QtTestHelpers.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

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
    EXPECT_FALSE(list->getIndexData(4).isValid());
    EXPECT_FALSE(list->getIndexData(-1).isValid());
    EXPECT_FALSE(list->getIndexData(1, Qt::DisplayRole).isValid());
    EXPECT_EQ(list->deviceName(QString()), QString());
    EXPECT_EQ(list->roleNames().value(LobbyDeviceListModel::Online), "online");

    struct Case
    {
        QStringList tokens;
        bool online[3];
    };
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
    record.setSystemName(QStringLiteral("Friday"));
    EXPECT_EQ(names.count(), 1);
    record.setSystemType(QStringLiteral("BELVANE RivoB"));
    record.setSystemTypeIndex(2);
    record.setVenueTypeIndex(3);
    record.setVenueLoaded(true);
    record.setGenre(QStringLiteral("JAZZ"));

    const QJsonObject stored = record.toJsonObject();
    EXPECT_EQ(stored.size(), 8);
    EXPECT_FALSE(stored.contains(QStringLiteral("isNew")));
    std::unique_ptr<LobbySystemDataModel> restored(LobbySystemDataModel::fromJsonObject(stored));
    EXPECT_FALSE(restored->isNew());
    EXPECT_EQ(restored->toJsonObject(), stored);

    std::unique_ptr<LobbySystemDataModel> empty(LobbySystemDataModel::fromJsonObject(QJsonObject()));
    EXPECT_FALSE(empty->isNew());
    EXPECT_TRUE(empty->date().isEmpty());
    EXPECT_TRUE(empty->systemName().isEmpty());
    EXPECT_EQ(empty->systemTypeIndex(), 0);
}
