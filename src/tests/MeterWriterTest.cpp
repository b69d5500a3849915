// A loudspeaker's meter replies written through the writer that parses the meter paths once:
// reply after reply, each value lands where the path-by-path writer puts it, what the reply
// leaves out stays, and a value it wrote last is not written again until it is told that other
// values were written.

#include "LoudspeakerDeviceFixture.h"

#include "Bridge/ConsoleValueWriter.h"
#include "Bridge/MeterWriter.h"
#include "sarn/console/Console.h"

#include <string>
#include <vector>

using Ostrel3::ConsoleValueWriter;
using Ostrel3::MeterWriter;

namespace {

class MeterWriterTest : public LoudspeakerDeviceFixture
{
protected:
    // The meter variables' values of a device, in the meter paths' order.
    static std::vector<double> Meters(Sarn::Device& device)
    {
        std::vector<double> values;
        for (const std::string& path : ConsoleValueWriter::MeterPaths()) {
            values.push_back(Units(device, path));
        }
        return values;
    }
};

TEST_F(MeterWriterTest, EachReplyLandsWhereThePathByPathWriterPutsIt)
{
    std::unique_ptr<Sarn::Device> reference = NewDevice();
    Sarn::Console console(&m_device->getOstInterface(), false);
    Sarn::Console referenceConsole(&reference->getOstInterface(), false);
    MeterWriter writer(console);
    const ConsoleValueWriter pathByPath(referenceConsole);

    const struct
    {
        const char* what;
        std::vector<std::string> values;
    } replies[] = {
        {"a whole reply", {"-20", "0", "-30", "1", "-40", "0", "-3", "1"}},
        {"the next one, every value moved", {"-21", "1", "-31", "0", "-41", "1", "-4", "0"}},
        {"a short reply: the rest stays", {"-6", "0", "-7"}},
        {"a value that is no number", {"-8", "x", "-9", "0", "-10", "0", "-11", "0"}},
        {"more values than meters", {"-1", "0", "-2", "0", "-3", "0", "-4", "0", "-5", "-6"}},
        {"none", {}},
    };
    for (const auto& reply : replies) {
        const int written = writer.Write(reply.values);
        EXPECT_EQ(written, pathByPath.WriteMeters(reply.values)) << reply.what;
        EXPECT_EQ(Meters(*m_device), Meters(*reference)) << reply.what;
    }
    EXPECT_DOUBLE_EQ(Units(*m_device, ConsoleValueWriter::MeterPaths()[0]), -1.0);
    EXPECT_EQ(writer.Write({"-12", "0"}), 2);
    EXPECT_DOUBLE_EQ(Units(*m_device, ConsoleValueWriter::MeterPaths()[0]), -12.0);
}

TEST_F(MeterWriterTest, AValueItWroteLastIsNotWrittenAgainUntilItForgets)
{
    const std::string& level = ConsoleValueWriter::MeterPaths()[0];
    Sarn::Console console(&m_device->getOstInterface(), false);
    MeterWriter writer(console);
    const std::vector<std::string> reply = {"-20", "0", "-30", "0"};
    EXPECT_EQ(writer.Write(reply), 4);
    // Another writer's value stays through a reply the same as the last one...
    Report(*m_device, level, "-50");
    EXPECT_EQ(writer.Write(reply), 4);
    EXPECT_DOUBLE_EQ(Units(*m_device, level), -50.0);
    // ...and goes with the first reply after the writer is told to forget.
    writer.Forget();
    EXPECT_EQ(writer.Write(reply), 4);
    EXPECT_DOUBLE_EQ(Units(*m_device, level), -20.0);
    // A value that moved is written at once.
    EXPECT_EQ(writer.Write({"-21"}), 1);
    EXPECT_DOUBLE_EQ(Units(*m_device, level), -21.0);
}

} // namespace
