// The ordered loudspeaker list the screens and the loudspeaker system read: its roles, its
// membership operations and their announcements, and its searches.

#include "LoudspeakerDeviceFixture.h"

#include "ApplicationState.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Nestra::SpeakerListModel;
using Nestra::SpeakerModel;

class SpeakerListModelTest : public LoudspeakerDeviceFixture
{
protected:
    SpeakerModel* Speaker(const QString& name, SpeakerModel::DeviceType type = SpeakerModel::TarnF1)
    {
        auto* speaker = new SpeakerModel(*m_speakers, *m_state, type);
        speaker->setName(name);
        return speaker;
    }

    // The list's loudspeakers by name, in order.
    static QStringList Names(const SpeakerListModel& list)
    {
        QStringList names;
        for (int row = 0; row < list.rowCount(); ++row) {
            names << list.deviceAt(row)->name();
        }
        return names;
    }

    // Counts of NotifyListChanged, countChanged and countOnlineChanged.
    struct Announcements
    {
        explicit Announcements(SpeakerListModel& list)
            : listChanged(&list, &SpeakerListModel::NotifyListChanged)
            , count(&list, &SpeakerListModel::countChanged)
            , online(&list, &SpeakerListModel::countOnlineChanged)
        {}
        std::vector<int> take()
        {
            std::vector<int> counts{listChanged.count(), count.count(), online.count()};
            listChanged.clear();
            count.clear();
            online.clear();
            return counts;
        }
        QSignalSpy listChanged;
        QSignalSpy count;
        QSignalSpy online;
    };

    SpeakerListModel list;
};

TEST_F(SpeakerListModelTest, RolesHaveFixedNumbersAndReadTheLoudspeaker)
{
    const QHash<int, QByteArray> names = list.roleNames();
    const QByteArray expected[] = {"name",
                                   "type",
                                   "spkwidth",
                                   "spkheight",
                                   "group",
                                   "model",
                                   "used",
                                   "locateOn",
                                   "spkimageOff",
                                   "spkimgHt",
                                   "spkimgWd",
                                   "fwStoredVersion",
                                   "spkIpAddress",
                                   "fwCloudVersion",
                                   "spkFirmStatus",
                                   "spkUpdateChecked",
                                   "progressPercentage",
                                   "spkFwCldVersionTxtColor"};
    ASSERT_EQ(names.size(), 18);
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(names.value(257 + i), expected[i]) << 257 + i;
    }

    SpeakerModel* speaker = Speaker(QStringLiteral("Stage left"), SpeakerModel::TarnF4);
    speaker->setFWVersion(QStringLiteral("1.2.0"));
    SpeakerModel::setCLDVersion(QStringLiteral("1.3.0"));
    speaker->setIpString(QStringLiteral("127.0.0.9"));
    speaker->setGroup(Nestra::QmlEnums::LeftMain);
    speaker->setprogressPCT(42.5);
    list.add(speaker);
    const QModelIndex row = list.index(0);
    const auto role = [&](int number) { return list.data(row, number); };
    EXPECT_EQ(role(257), QVariant(QStringLiteral("Stage left")));
    EXPECT_EQ(role(258).toInt(), 4);
    EXPECT_EQ(role(259).toFloat(), 24.0f);
    EXPECT_EQ(role(260).toFloat(), 46.0f);
    EXPECT_EQ(role(261).toInt(), int(Nestra::QmlEnums::LeftMain));
    EXPECT_EQ(role(262).toString(), QStringLiteral("TarnF4"));
    EXPECT_TRUE(role(263).toBool());
    EXPECT_FALSE(role(264).toBool());
    EXPECT_EQ(role(265).toString(), QStringLiteral("qrc:///Icons/Icons/Icon_TarnF4-Inactive.png"));
    EXPECT_EQ(role(266).toInt(), 129);
    EXPECT_EQ(role(267).toInt(), 72);
    EXPECT_EQ(role(268).toString(), QStringLiteral("1.2.0"));
    EXPECT_EQ(role(269).toString(), QStringLiteral("127.0.0.9"));
    EXPECT_EQ(role(270).toString(), QStringLiteral("1.3.0"));
    EXPECT_EQ(role(271).toInt(), 1);
    EXPECT_FALSE(role(272).toBool());
    EXPECT_EQ(role(273).toDouble(), 42.5);
    EXPECT_TRUE(role(274).toBool());
    EXPECT_FALSE(role(256).isValid());
    EXPECT_FALSE(role(275).isValid());
    EXPECT_FALSE(list.data(list.index(1), 257).isValid());

    // The picture is the model's, whatever the loudspeaker is called, and the active one while
    // the loudspeaker is there (deviceStatus, as its tile draws it); the list announces the change.
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    speaker->setDeviceStatus(true);
    EXPECT_EQ(role(265).toString(), QStringLiteral("qrc:///Icons/Icons/Icon_TarnF4-Active.png"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex(), row);
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{SpeakerListModel::ImageOffRole});
    speaker->setDeviceStatus(false);
    EXPECT_EQ(role(265).toString(), QStringLiteral("qrc:///Icons/Icons/Icon_TarnF4-Inactive.png"));

    // "used" is false in the pool and for the system group.
    for (auto group : {Nestra::QmlEnums::DevicePool, Nestra::QmlEnums::SystemGroup}) {
        speaker->setGroup(group);
        EXPECT_FALSE(role(263).toBool()) << group;
    }
    SpeakerModel::setCLDVersion(QStringLiteral("1.2.0"));
    EXPECT_FALSE(role(274).toBool());
    SpeakerModel::setCLDVersion(QString());
}

// Only "spkUpdateChecked" is written; any role on a row inside the list answers true, a row
// outside false.
TEST_F(SpeakerListModelTest, OnlyTheUpdateCheckIsWritable)
{
    SpeakerModel* speaker = Speaker(QStringLiteral("A"));
    list.add(speaker);
    QSignalSpy changed(&list, &SpeakerListModel::dataChanged);
    EXPECT_TRUE(list.setData(list.index(0), true, 272));
    EXPECT_TRUE(speaker->updateChecked());
    EXPECT_TRUE(list.setData(list.index(0), false, 263));
    EXPECT_EQ(speaker->group(), Nestra::QmlEnums::DevicePool);
    EXPECT_FALSE(list.setData(list.index(3), false, 272));
    EXPECT_TRUE(speaker->updateChecked());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(SpeakerListModelTest, MembershipChangesAreAnnouncedAndEdgesAreSafe)
{
    Announcements announced(list);
    SpeakerModel* a = Speaker(QStringLiteral("A"));
    SpeakerModel* b = Speaker(QStringLiteral("B"));
    SpeakerModel* c = Speaker(QStringLiteral("C"));
    list.add(a);
    list.add(b);
    list.add(c);
    EXPECT_EQ(announced.take(), (std::vector<int>{3, 3, 3}));
    list.add(b);
    EXPECT_EQ(announced.take(), (std::vector<int>{0, 0, 0}));

    // Outside the list, insert appends.
    SpeakerModel* d = Speaker(QStringLiteral("D"));
    SpeakerModel* e = Speaker(QStringLiteral("E"));
    list.insert(-5, d);
    list.insert(100, e);
    EXPECT_EQ(Names(list), QStringList({"A", "B", "C", "D", "E"}));
    EXPECT_EQ(announced.take(), (std::vector<int>{2, 2, 2}));

    for (int row : {-1, -2, 5}) {
        EXPECT_EQ(list.deviceAt(row), nullptr) << row;
    }
    EXPECT_EQ(list.getIdString(5), QString());
    EXPECT_EQ(list.getIdString(0), a->idString());

    EXPECT_FALSE(list.removeRows(1, 0));
    EXPECT_FALSE(list.removeRows(-1, 1));
    EXPECT_FALSE(list.removeRows(4, 2));
    EXPECT_EQ(announced.take(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(list.removeRows(3, 2));
    EXPECT_EQ(Names(list), QStringList({"A", "B", "C"}));
    EXPECT_EQ(announced.take(), (std::vector<int>{1, 1, 1}));

    // A move announces the order only; beyond the end is the last row.
    list.move(a, 10);
    EXPECT_EQ(Names(list), QStringList({"B", "C", "A"}));
    list.move(a, 0);
    EXPECT_EQ(Names(list), QStringList({"A", "B", "C"}));
    EXPECT_EQ(announced.take(), (std::vector<int>{2, 0, 0}));
    list.move(a, -1);
    EXPECT_EQ(Names(list), QStringList({"A", "B", "C"}));

    list.replace(b, d);
    list.replace(e, a); // not listed: nothing
    EXPECT_EQ(Names(list), QStringList({"A", "D", "C"}));
    list.remove(e);
    list.remove(d);
    EXPECT_EQ(Names(list), QStringList({"A", "C"}));

    SpeakerListModel empty;
    Announcements none(empty);
    empty.move(a, 3);
    EXPECT_EQ(empty.count(), 0);
    EXPECT_EQ(none.take(), (std::vector<int>{0, 0, 0}));
}

// Plain text order, case-sensitive; an equal name goes after the names equal to it.
TEST_F(SpeakerListModelTest, InsertSortedPlacesByPlainTextOrder)
{
    for (const char* name : {"A", "B", "C"}) {
        list.add(Speaker(QString::fromLatin1(name)));
    }
    SpeakerModel* second = Speaker(QStringLiteral("B"));
    list.insertSorted(second);
    EXPECT_EQ(list.indexOfItem(second), 2);
    list.insertSorted(Speaker(QStringLiteral("a")));
    list.insertSorted(Speaker(QStringLiteral("0")));
    EXPECT_EQ(Names(list), QStringList({"0", "A", "B", "B", "C", "a"}));
}

TEST_F(SpeakerListModelTest, FindsByKeyIdDeviceAndIoDeviceId)
{
    SpeakerModel* offline = Speaker(QStringLiteral("Offline"));
    SpeakerModel* bound = Speaker(QStringLiteral("Bound"));
    SpeakerModel* sub = Speaker(QStringLiteral("Sub"), SpeakerModel::Tarn_S1);
    bound->setDevice(m_device.get(), false);
    const QUuid key = QUuid::createUuid();
    sub->setKey(key);
    bound->setMac(QStringLiteral("00:1a:2b:3c:4d:5e"));
    for (SpeakerModel* speaker : {offline, bound, sub}) {
        list.add(speaker);
    }

    EXPECT_EQ(list.findKey(key), sub);
    EXPECT_EQ(list.findKey(QUuid()), nullptr); // two loudspeakers have a null key
    EXPECT_EQ(list.findId(bound->id()), bound);
    EXPECT_EQ(list.findId(bound->idString()), bound);
    EXPECT_EQ(list.findId(QStringLiteral("not an id")), nullptr);
    EXPECT_EQ(list.findDevice(m_device.get()), bound);
    EXPECT_EQ(list.findDevice(nullptr), offline);
    EXPECT_EQ(list.findDeviceId(m_device->getDeviceId()), bound);
    EXPECT_EQ(list.findDeviceId(m_device->getDeviceId() + 1), nullptr);
    EXPECT_EQ(list.findIoNexaId(QStringLiteral("TarnF1_3C4D5E")), bound);
    EXPECT_EQ(list.findIoNexaId(QStringLiteral("TarnF1_000000")), nullptr);
    EXPECT_EQ(list.numDevicesOfModel(QStringLiteral("TarnF1")), 2);
    EXPECT_EQ(list.numDevicesOfModel(QStringLiteral("tarnf1")), 0);
    EXPECT_EQ(list.numDevicesOfType(SpeakerModel::Tarn_S1), 1);
    EXPECT_EQ(list.getDevices(), QList<Sarn::Device*>{m_device.get()});
    EXPECT_EQ(list.idsOfDevices(), (QList<QUuid>{offline->id(), bound->id(), sub->id()}));
    bound->setDevice(nullptr, false);
}

// A name change reaches NotifyModelChanged once, also after the rows were refreshed; the firmware progress
// and status of a loudspeaker announce their one role for its row, once even when the loudspeaker was added
// twice.
TEST_F(SpeakerListModelTest, EntryChangesAreRelayed)
{
    SpeakerModel* first = Speaker(QStringLiteral("First"));
    SpeakerModel* second = Speaker(QStringLiteral("Second"));
    list.add(first);
    list.add(second);
    list.remove(second);
    list.add(second);
    // The whole list announced as new, in place, still connected once.
    QSignalSpy reset(&list, &SpeakerListModel::modelReset);
    list.refreshListView();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(list.speakers(), (QList<SpeakerModel*>{first, second}));
    QSignalSpy model(&list, &SpeakerListModel::NotifyModelChanged);
    QSignalSpy changed(&list, &SpeakerListModel::dataChanged);

    second->setName(QStringLiteral("Renamed"));
    EXPECT_EQ(model.count(), 1);
    second->setprogressPCT(10);
    second->setSpkFirmStatus(2);
    ASSERT_EQ(changed.count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(changed.at(i).at(0).toModelIndex().row(), 1);
        EXPECT_EQ(changed.at(i).at(2).value<QVector<int>>(), QVector<int>{i == 0 ? 273 : 271});
    }
    changed.clear();
    list.inGroupValChanged(first);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_TRUE(changed.at(0).at(2).value<QVector<int>>().isEmpty());
}

// deleteAll empties the list first, then every former entry removes itself from the system; on
// an empty list it announces once and removes nothing.
// A loudspeaker destroyed while listed leaves the list, however it got in, with its rows
// announced as removed; the others keep their order.
TEST_F(SpeakerListModelTest, ADestroyedLoudspeakerLeavesTheList)
{
    SpeakerModel* a = Speaker(QStringLiteral("A"));
    SpeakerModel* gone = Speaker(QStringLiteral("Gone"));
    SpeakerModel* b = Speaker(QStringLiteral("B"));
    list.add(a);
    list.add(gone);
    list.insert(0, gone);
    list.add(b);
    QSignalSpy removed(&list, &SpeakerListModel::rowsRemoved);
    // What the list announces as it lets go may reach the going loudspeaker's own slots (each
    // loudspeaker follows the found list): it is still whole then.
    bool whole = true;
    QObject* const goneObject = gone;
    QObject::connect(&list, &SpeakerListModel::countChanged, gone,
                     [&] { whole = whole && qobject_cast<SpeakerModel*>(goneObject) != nullptr; });

    delete gone;

    EXPECT_TRUE(whole);
    EXPECT_EQ(list.speakers(), (QList<SpeakerModel*>{a, b}));
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(list.data(list.index(1), SpeakerListModel::NameRole).toString(), QStringLiteral("B"));
    delete a;
    delete b;
    EXPECT_EQ(list.count(), 0);
}

TEST_F(SpeakerListModelTest, DeleteAllEmptiesTheListAndRemovesEveryEntry)
{
    Announcements announced(list);
    list.deleteAll();
    EXPECT_EQ(announced.take(), (std::vector<int>{1, 1, 1}));

    QPointer<SpeakerModel> a = Speaker(QStringLiteral("A"));
    QPointer<SpeakerModel> b = Speaker(QStringLiteral("B"));
    list.add(a);
    list.add(b);
    announced.take();
    QSignalSpy model(&list, &SpeakerListModel::NotifyModelChanged);
    list.deleteAll();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(announced.take(), (std::vector<int>{2, 2, 2}));
    a->setName(QStringLiteral("Gone"));
    EXPECT_EQ(model.count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(a.isNull() && b.isNull());
}

} // namespace
