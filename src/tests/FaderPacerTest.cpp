#include "Model/mixer/FaderPacer.h"
#include "QtTestHelpers.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

using Nestra::FaderPacer;
using OmbrelTest::waitFor;

namespace {

QList<double> written(const QSignalSpy& spy)
{
    QList<double> values;
    for (const QList<QVariant>& args : spy) {
        values.append(args.at(0).toDouble());
    }
    return values;
}

} // namespace

TEST(FaderPacerTest, AHeldFaderIsWrittenPacedAndItsLastPositionOnRelease)
{
    FaderPacer pacer;
    pacer.setIntervalMs(20);
    QSignalSpy write(&pacer, &FaderPacer::write);

    // The model moving the fader is not written back.
    pacer.setPosition(0.4);
    pacer.setPressed(true);
    pacer.setPosition(0.1);
    pacer.setPosition(0.2);
    EXPECT_TRUE(write.isEmpty());
    ASSERT_TRUE(waitFor([&] { return write.size() == 1; }));
    EXPECT_EQ(written(write), QList<double>{0.2});

    // Let go before the next tick: the last move is not lost.
    pacer.setPosition(0.35);
    pacer.setPressed(false);
    EXPECT_EQ(written(write), (QList<double>{0.2, 0.35}));
    QTest::qWait(40);
    EXPECT_EQ(write.size(), 2);

    // A press and release without a move writes nothing.
    pacer.setPressed(true);
    pacer.setPressed(false);
    pacer.setPosition(0.9);
    EXPECT_EQ(write.size(), 2);
}
