/*
 * Drives the list model of devices under firmware update through its public calls and checks rows,
 * signals and fallbacks. Both tests share a fixture whose fresh list is watched by Qt's model
 * tester, so a wrongly announced row change fails a test even where no expectation looks for it.
 * Rows are keyed by device id: add creates or renames them, update changes progress, and completed
 * removes them until the last one ends the run.
 */
#include "Model/loudspeakers/TarnFirmwareDeviceList.h"
#include "QtTestHelpers.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using Nestra::TarnFirmwareDeviceList;

namespace {

class TarnFirmwareDeviceListTest : public ::testing::Test
{
protected:
    QStringList names() const
    {
        QStringList rows;
        for (int row = 0; row < m_list.rowCount(); ++row) {
            rows << m_list.data(m_list.index(row), TarnFirmwareDeviceList::NameRole).toString();
        }
        return rows;
    }

    // Declared before the tester, which holds its address: members are built in this order and
    // destroyed in reverse, so the list outlives its observer.
    TarnFirmwareDeviceList m_list;
    // Fails the test on any inconsistency the views would trip over.
    QAbstractItemModelTester m_tester{&m_list, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(TarnFirmwareDeviceListTest, RowsFollowTheDeviceIdsWithNameAndProgress)
{
    // Added out of order so that sorting shows: 30, 10, 20 must come back as 10, 20, 30.
    m_list.add(30, QStringLiteral("thirty"), 0.3);
    m_list.add(10, QStringLiteral("ten"), 0.1);
    m_list.add(20, QStringLiteral("twenty"), 0.2);
    EXPECT_EQ(names(), (QStringList{"ten", "twenty", "thirty"}));
    EXPECT_EQ(m_list.roleNames().value(TarnFirmwareDeviceList::NameRole), QByteArray("id"));
    EXPECT_EQ(m_list.roleNames().value(TarnFirmwareDeviceList::ProgressRole), QByteArray("value"));

    QSignalSpy changed(&m_list, &QAbstractItemModel::dataChanged);
    m_list.update(20, 0.75);
    ASSERT_EQ(changed.count(), 1);
    // Id 20 sits between 10 and 30, hence row 1.
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_DOUBLE_EQ(m_list.data(m_list.index(1), TarnFirmwareDeviceList::ProgressRole).toDouble(), 0.75);
    m_list.update(99, 0.5); // not listed
    EXPECT_EQ(changed.count(), 1);

    m_list.add(10, QStringLiteral("ten again"), 0.0); // a listed id keeps its row
    EXPECT_EQ(names(), (QStringList{"ten again", "twenty", "thirty"}));
    EXPECT_EQ(m_list.deviceName(30), QStringLiteral("thirty"));
    // An id without a row gives its number as text.
    EXPECT_EQ(m_list.deviceName(7), QStringLiteral("7"));
    // Three rows end at index 2, so index 3 is invalid and yields an empty QVariant.
    EXPECT_FALSE(m_list.data(m_list.index(3), TarnFirmwareDeviceList::NameRole).isValid());
    EXPECT_FALSE(m_list.data(m_list.index(0), Qt::DisplayRole).isValid());
}

TEST_F(TarnFirmwareDeviceListTest, CompletionsTakeRowsAwayAndTheLastOneFinishes)
{
    m_list.add(1, QStringLiteral("a"), 0.0);
    m_list.add(2, QStringLiteral("b"), 0.0);
    QSignalSpy deviceFinished(&m_list, &TarnFirmwareDeviceList::deviceFinished);
    QSignalSpy finished(&m_list, &TarnFirmwareDeviceList::finished);

    m_list.completed(5, true); // not listed
    EXPECT_EQ(deviceFinished.count() + finished.count(), 0);

    m_list.completed(1, false);
    ASSERT_EQ(deviceFinished.count(), 1);
    // The second signal argument carries the success flag given to completed.
    EXPECT_EQ(deviceFinished.at(0).at(1).toBool(), false);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(names(), QStringList{"b"});

    m_list.completed(2, true);
    EXPECT_EQ(deviceFinished.count(), 2);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(m_list.rowCount(), 0);

    QSignalSpy removed(&m_list, &QAbstractItemModel::rowsRemoved);
    m_list.clear();
    EXPECT_EQ(removed.count(), 0) << "an empty list announces nothing";
    m_list.add(3, QStringLiteral("c"), 0.0);
    m_list.add(4, QStringLiteral("d"), 0.0);
    m_list.clear();
    // Two rows leave in one removal signal, as a single range.
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(m_list.rowCount(), 0);
}

} // namespace
