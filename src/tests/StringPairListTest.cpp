/*
 * Exercises two Qt list models, one of string pairs and one of selectable names, through their
 * roles, signals and selection calls. Each signal spy is attached before the calls it counts, so
 * its totals cover every later change in that test. The name-list tests read the selection back
 * through data(), as a view would.
 */
#include "Model/loudspeakers/StringPairList.h"
#include "Model/loudspeakers/VenueNameListModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace Nestra;

namespace {

using Pairs = QList<QPair<QString, QString>>;

// Visits the rows in order and adds a name once per selected row, so two selected rows with the
// same name would show up as two entries.
QStringList selectedOf(const VenueNameListModel& list)
{
    QStringList names;
    for (int row = 0; row < list.rowCount(); ++row) {
        if (list.data(list.index(row), VenueNameListModel::IsSelectedRole).toBool()) {
            names.append(list.data(list.index(row), VenueNameListModel::FileNameRole).toString());
        }
    }
    return names;
}

} // namespace

TEST(StringPairListTest, RolesAnswerThePairsUnderTheirNames)
{
    // Qt::UserRole is 256, so 257 and 258 are the first two ids after it. Constructor arguments
    // change the names, not the ids.
    StringPairList defaults;
    EXPECT_EQ(defaults.roleNames().value(257), "first");
    EXPECT_EQ(defaults.roleNames().value(258), "second");

    StringPairList list(QStringLiteral("matchText"), QStringLiteral("matchId"));
    EXPECT_EQ(list.roleNames(), (QHash<int, QByteArray>{{257, "matchText"}, {258, "matchId"}}));
    list.setDataList({{"Match to LEFT MAIN 1", "{a}"}, {"Match to LEFT MAIN 2", "{b}"}});
    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.data(list.index(1), 257).toString(), "Match to LEFT MAIN 2");
    EXPECT_EQ(list.data(list.index(0), 258).toString(), "{a}");
    // A role outside the two, a row past the end and an invalid index each give an invalid
    // QVariant.
    EXPECT_FALSE(list.data(list.index(0), Qt::DisplayRole).isValid());
    EXPECT_FALSE(list.data(list.index(2), 257).isValid());
    EXPECT_FALSE(list.data(QModelIndex(), 257).isValid());
}

TEST(StringPairListTest, SetDataListAnnouncesOnlyRealChanges)
{
    StringPairList list;
    QSignalSpy count(&list, &StringPairList::countChanged);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);

    list.setDataList({});
    EXPECT_EQ(count.size() + removed.size() + inserted.size(), 0);

    list.setDataList({{"a", "1"}, {"b", "2"}, {"c", "3"}});
    ASSERT_EQ(inserted.size(), 1);
    // rowsInserted carries parent, first and last, with last inclusive: three pairs give 0 and 2.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 2);
    EXPECT_EQ(count.size(), 1);

    list.setDataList({});
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed.at(0).at(2).toInt(), 2);
    EXPECT_EQ(count.size(), 2);
    EXPECT_EQ(list.count(), 0);

    // Replacing one pair by another is a removal plus an insertion, even at equal length. The
    // totals are three insertions (abc, x, p) and two removals (abc, x).
    list.setDataList({{"x", "y"}});
    list.setDataList({{"p", "q"}});
    EXPECT_EQ(list.pairs(), (Pairs{{"p", "q"}}));
    EXPECT_EQ(removed.size(), 2);
    EXPECT_EQ(inserted.size(), 3);
}

TEST(VenueNameListModelTest, SelectionActsOnTheFirstEntryOfAName)
{
    VenueNameListModel list({"Club", "Gig", "Club", "Hall"});
    EXPECT_EQ(list.roleNames(), (QHash<int, QByteArray>{{257, "fileName"}, {258, "isSelected"}}));
    EXPECT_EQ(list.indexOf("Club"), 0);
    EXPECT_EQ(list.indexOf("Nowhere"), -1);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);

    list.setSelected("Nowhere", true);
    list.setSelected("Club", false);
    EXPECT_EQ(changed.size(), 0);

    list.setSelected("Club", true);
    list.setSelected("Club", true);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    // Row 2 is also named "Club" but stays unselected; otherwise the name would appear twice here.
    EXPECT_EQ(selectedOf(list), QStringList{"Club"});

    // Selected in the order Hall, Gig, yet reported in row order.
    list.setSelected("Hall", true);
    list.setSelected("Gig", true);
    EXPECT_EQ(list.getSelected(), "Club");
    EXPECT_EQ(list.selectedNames(), (QStringList{"Club", "Gig", "Hall"}));

    list.setOnlySelected("Hall", true);
    EXPECT_EQ(selectedOf(list), QStringList{"Hall"});
    // An unknown name still clears the previous selection.
    list.setOnlySelected("Nowhere", true);
    EXPECT_TRUE(selectedOf(list).isEmpty());
    EXPECT_EQ(list.getSelected(), "");
}

TEST(VenueNameListModelTest, NewNamesResetTheListAndTheSelection)
{
    VenueNameListModel list;
    QSignalSpy rows(&list, &VenueNameListModel::rowCountChanged);
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
    list.setStringList({"A", "B"});
    list.setSelected("B", true);
    // "B" moves from row 1 to row 0, and neither row ends up selected: selection is carried over
    // neither by name nor by position.
    list.setStringList({"B", "C", "D"});
    EXPECT_EQ(rows.size(), 2);
    EXPECT_EQ(reset.size(), 2);
    EXPECT_EQ(list.rowCount(), 3);
    EXPECT_TRUE(selectedOf(list).isEmpty());
    EXPECT_EQ(list.data(list.index(2), VenueNameListModel::FileNameRole).toString(), "D");
    EXPECT_FALSE(list.data(list.index(3), VenueNameListModel::FileNameRole).isValid());
}
