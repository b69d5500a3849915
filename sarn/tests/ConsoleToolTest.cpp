// sarnconsole, run as a person would run it: lines on standard input, replies on standard output.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "ScratchPath.h"

#include <gtest/gtest.h>

namespace {

// The status is what std::system returned, not a decoded exit code, so the tests compare it with 0
// and with nothing else.
struct ToolRun
{
    int status;
    std::string output;
    std::string errors;
};

// A file that cannot be opened reads as an empty string, with no error of its own.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the tool with the arguments (already quoted for the shell) and the given input.
ToolRun runTool(const std::string& arguments, const std::string& input)
{
    // The running test's name is part of the file names, so tests that run side by side do not
    // overwrite each other's files. It also means that runTool has to be called from within a
    // test, where current_test_info is not null. Several calls in one test share the names and
    // must follow one another.
    const std::string base = scratchPath(std::string("sarnconsole-") +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the input before the shell opens it.
    std::ofstream(base + ".in", std::ios::binary) << input;
    const std::string command = std::string("'") + SARN_CONSOLE_TOOL + "' --definitions '" +
                                OMBREL_DEFINITIONS_DIR + "' " + arguments + " < '" + base + ".in' > '" +
                                base + ".out' 2> '" + base + ".err'";
    const int status = std::system(command.c_str());
    // Both outputs are read into the result before the loop below removes the files.
    ToolRun run{status, readFile(base + ".out"), readFile(base + ".err")};
    for (const char* suffix : {".in", ".out", ".err"}) {
        std::remove((base + suffix).c_str());
    }
    return run;
}

} // namespace

TEST(ConsoleTool, ExploresTheSubwooferDesignLineByLine)
{
    // The paths with "Back Panel" are quoted because the blank would otherwise end the token. The
    // "ls" after "exit" is there to show that input behind the exit is not run.
    const ToolRun run = runTool("'My Velk TarnS2'", "lc \\\\Node\n"
                                                    "lc \"\\\\Node\\Back Panel\\SV\"\n"
                                                    "sub \"\\\\Node\\Back Panel\\SV\\Polarity\"\n"
                                                    "set \"\\\\Node\\Back Panel\\SV\\Polarity\" Inverted\n"
                                                    "exit\n"
                                                    "ls\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    // The whole output is compared, so the order of replies and notifications is part of the
    // check, not just their presence.
    EXPECT_EQ(run.output, "lc \"\\\\Node\"\n"
                          "\tOutput Gain\n\tPeq\n\tDelay\n\tOutput Meters\n\tBack Panel\n\tSV\n\tAT\n\tDA\n"
                          "endlc\n"
                          "lc \"\\\\Node\\Back Panel\\SV\"\n"
                          "\tFrontLED\n\tXLRInputGains\n\tPolarity\n\tThruHighpassOnOff\n\tWiFiProvisioning\n"
                          "\tLocateSweep\n\tIoNexaXLR1\n\tIoNexaXLR2\n\tIoNexaEnable\n\t*\n"
                          "endlc\n"
                          "subr \"\\\\Node\\Back Panel\\SV\\Polarity\" \"Normal\"\n"
                          // The reply, then the notification the change caused; nothing after exit.
                          "setr \"\\\\Node\\Back Panel\\SV\\Polarity\" \"Inverted\"\n"
                          "set \"\\\\Node\\Back Panel\\SV\\Polarity\" \"Inverted\"\n"
                          "bye\n");
}

TEST(ConsoleTool, ListsTheDesignsAndRefusesAnUnknownOne)
{
    const ToolRun list = runTool("--list", "");
    EXPECT_EQ(list.status, 0) << list.errors;
    EXPECT_EQ(list.output, "My Velk TarnF1\nMy Velk TarnF2\nMy Velk TarnF3\nMy Velk TarnF4\n"
                           "My Velk TarnS1\nMy Velk TarnS2\n");

    // The input holds a command, yet standard output stays empty: the tool gives up on the design
    // before it answers a line.
    const ToolRun unknown = runTool("'My Velk TarnX9'", "ls\n");
    EXPECT_NE(unknown.status, 0);
    EXPECT_EQ(unknown.output, "");
    EXPECT_NE(unknown.errors.find("Design not found : My Velk TarnX9"), std::string::npos) << unknown.errors;

    // Without a design name and without --list, the tool explains its use on the error stream and
    // fails.
    const ToolRun usage = runTool("", "");
    EXPECT_NE(usage.status, 0);
    EXPECT_NE(usage.errors.find("usage: sarnconsole"), std::string::npos) << usage.errors;
}
