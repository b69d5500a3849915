/*
 * Checks how commands gathered for the link are merged and reordered, and when a gathering takes
 * and hands them on. One test passes plain lists straight to CommandGathering::ordered, with no
 * gathering begun. The other drives begin, take, takeMark and end on one object and reads the
 * batch that the last end returns, ordered by the same rules.
 */
#include "MixerLink/CommandGathering.h"

#include <gtest/gtest.h>

#include <QList>

#include <thread>

using namespace Nestra;

namespace {

// Drops the sessions, so a test that cares about them has to compare them separately.
QList<QByteArray> linesOf(const QList<CommandGathering::Command>& commands)
{
    QList<QByteArray> lines;
    for (const CommandGathering::Command& command : commands) {
        lines.append(command.line);
    }
    return lines;
}

// Every command gets session 1, so the cases built from this show the order within a single
// session.
QList<CommandGathering::Command> made(const QList<QByteArray>& lines)
{
    QList<CommandGathering::Command> commands;
    for (const QByteArray& line : lines) {
        commands.append({line, 1});
    }
    return commands;
}

} // namespace

TEST(CommandGatheringTest, EachPathGoesOnceWithItsLastValueAndMutesEndingOnGoFirstAndOffLast)
{
    // A repeated path stands where its last write was: in the first case mix^0 is dropped and
    // mix^0.724159 follows pan. A mute is placed by its last value, so mute^0 and then mute^1
    // counts as on, as does mgmask ending on 8388608.
    const struct
    {
        const char* what;
        QList<QByteArray> made;
        QList<QByteArray> goes;
    } cases[] = {
        {"a muted input's reset, then its stored level and mute",
         {"SETD^i.2.mix^0", "SETD^i.2.mute^0", "SETD^i.2.pan^0.5", "SETD^i.2.mix^0.724159",
          "SETD^i.2.mute^1"},
         {"SETD^i.2.mute^1", "SETD^i.2.pan^0.5", "SETD^i.2.mix^0.724159"}},
        {"an open input: its level before it opens",
         {"SETD^i.0.mute^0", "SETD^i.0.mix^0.5", "SETD^i.0.aux.1.mute^0", "SETD^i.0.aux.1.value^0.8"},
         {"SETD^i.0.mix^0.5", "SETD^i.0.aux.1.value^0.8", "SETD^i.0.mute^0", "SETD^i.0.aux.1.mute^0"}},
        {"the main at full level on the way to a muted 0.6",
         {"SETD^m.mix^0.764706", "SETD^mgmask^0", "SETD^m.mix^1", "SETD^m.mix^0.6", "SETD^mgmask^8388608"},
         {"SETD^mgmask^8388608", "SETD^m.mix^0.6"}},
        {"an aux master opened and muted again, its solo restated",
         {"SETD^a.3.mix^1", "SETD^a.3.solo^0", "SETD^a.3.solo^0", "SETD^a.3.mute^0", "SETD^a.3.mix^0.8",
          "SETD^a.3.mute^1"},
         {"SETD^a.3.mute^1", "SETD^a.3.solo^0", "SETD^a.3.mix^0.8"}},
        {"a text's last value, at the place it was made",
         {"SETS^i.0.instrument^", "SETD^i.0.mix^0.2", "SETS^i.0.instrument^Vocal:Male"},
         {"SETD^i.0.mix^0.2", "SETS^i.0.instrument^Vocal:Male"}},
        {"other commands all go, in their places",
         {"READPRESET^ch^f:Male Vocal 1", "SETD^i.0.mix^0.2", "READPRESET^ch^f:Male Vocal 1", "INIT"},
         {"READPRESET^ch^f:Male Vocal 1", "SETD^i.0.mix^0.2", "READPRESET^ch^f:Male Vocal 1", "INIT"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(linesOf(CommandGathering::ordered(made(c.made))), c.goes) << c.what;
    }
}

TEST(CommandGatheringTest, OnlyTheGatheringThreadsCommandsAndMarksWaitAndTheOutermostEndHandsThemOn)
{
    CommandGathering gathering;
    EXPECT_FALSE(gathering.take("SETD^i.0.mix^0.1", 1));

    gathering.begin();
    EXPECT_TRUE(gathering.take("SETD^i.0.mix^0.1", 1));
    EXPECT_TRUE(gathering.takeMark(7));
    gathering.begin();
    EXPECT_TRUE(gathering.take("SETD^i.0.mute^1", 2));
    // Starts true, so the check below fails unless the thread ran and both of its calls were
    // refused.
    bool elsewhere = true;
    std::thread other([&] { elsewhere = gathering.take("SETD^i.1.mix^0.3", 2) || gathering.takeMark(8); });
    other.join();
    EXPECT_FALSE(elsewhere);
    const CommandGathering::Batch inner = gathering.end();
    EXPECT_TRUE(inner.commands.isEmpty());
    EXPECT_TRUE(inner.marks.isEmpty());

    const CommandGathering::Batch batch = gathering.end();
    EXPECT_EQ(linesOf(batch.commands), (QList<QByteArray>{"SETD^i.0.mute^1", "SETD^i.0.mix^0.1"}));
    // Sessions travel with their commands: the mute, taken second with session 2, moves to the
    // front and keeps its 2.
    EXPECT_EQ(batch.commands.at(0).session, 2u);
    EXPECT_EQ(batch.commands.at(1).session, 1u);
    EXPECT_EQ(batch.marks, QList<quint64>{7});
    EXPECT_FALSE(gathering.take("SETD^i.0.mix^0.1", 1));
}
