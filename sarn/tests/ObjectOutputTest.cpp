/*
 * Checks the exact text that ObjectOutput puts on standard output, and the typed lines that
 * OstrelOutputStream sends through it. Text gathers in the output until a flush, which prints it
 * behind a label. Every test swaps the buffer of std::cout for a string while a CapturedOutput
 * lives, so newlines count in the comparisons.
 */
#include "sarn/core/ObjectOutput.h"
#include "sarn/core/OstValue.h"
#include "sarn/runtime/OstrelOutputStream.h"
#include "sarn/streams/OstBigBlock.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

using namespace Sarn;

namespace {

// Collects what the default handler prints on standard output.
class CapturedOutput
{
public:
    // m_text has to be declared before m_previous: members are built in declaration order, and
    // this initializer already uses the buffer of m_text.
    CapturedOutput()
        : m_previous(std::cout.rdbuf(m_text.rdbuf()))
    {}
    // Puts the old buffer back before m_text is destroyed; otherwise std::cout would go on writing
    // to a dead buffer.
    ~CapturedOutput() { std::cout.rdbuf(m_previous); }
    std::string text() const { return m_text.str(); }

private:
    std::ostringstream m_text;
    std::streambuf* m_previous;
};

} // namespace

TEST(ObjectOutput, EachFlushPrintsOneLabelledLine)
{
    // Types with an id pad their label to six characters ("SV" plus four spaces, "DSP" plus
    // three); XML, Lua and App leave the id out. The first case ends in two newlines, one from
    // std::endl and one from the flush. The value 9 matches no type and prints nothing.
    const struct
    {
        ObjectOutputType type;
        unsigned id;
        const char* text;
        bool lineEnd;
        const char* printed;
    } cases[] = {
        {ObjectOutputType::Object, 17, "Deleting attribute", true, "Object17 : Deleting attribute\n\n"},
        {ObjectOutputType::Object, 17, "", false, "Object17 : \n"},
        {ObjectOutputType::SV, 3, "ok", false, "SV    3 : ok\n"},
        {ObjectOutputType::CC, 4294967295u, "x", false, "CC    4294967295 : x\n"},
        {ObjectOutputType::DSP, 0, "x", false, "DSP   0 : x\n"},
        {ObjectOutputType::XML, 3, "x", false, "XML : x\n"},
        {ObjectOutputType::Lua, 3, "x", false, "Lua : x\n"},
        {ObjectOutputType::App, 3, "x", false, "App : x\n"},
        {static_cast<ObjectOutputType>(9), 3, "x", false, ""},
    };
    for (const auto& c : cases) {
        CapturedOutput captured;
        ObjectOutput output(c.type, c.id);
        output << c.text;
        if (c.lineEnd) {
            output << std::endl;
        } else {
            output << std::flush;
        }
        EXPECT_EQ(captured.text(), c.printed);
    }
}

TEST(ObjectOutput, TextIsPrintedOnlyWhenFlushedAndThenOnlyOnce)
{
    CapturedOutput captured;
    {
        ObjectOutput output(ObjectOutputType::Object, 1);
        output << "first" << std::flush;
        // Text still waiting when the output is destroyed is dropped, not printed late.
        output << "never flushed";
    }
    EXPECT_EQ(captured.text(), "Object1 : first\n");

    ObjectOutput dropped(static_cast<ObjectOutputType>(9), 1);
    dropped << "gone" << std::flush;
    EXPECT_EQ(captured.text(), "Object1 : first\n");
}

TEST(OstrelOutputStream, PrintsEveryTypedValueAsALine)
{
    CapturedOutput captured;
    ObjectOutput output(ObjectOutputType::App, 0);
    OstrelOutputStream stream(output);
    // The byte appears as the number -3, not as a character.
    stream.writeOstByte(-3);
    stream.writeOstFloat32(0.5f);
    // Six significant digits are printed, the stream default, so 1234567 becomes 1.23457e+06.
    stream.writeOstFloat64(1234567.0);
    stream.writeOstLong64(-5);
    stream.writeOstString("text");
    // Blocks print their size, not their contents: 5 bytes here, and 70000 for the big block
    // below.
    stream.writeOstBlock(OstBlock(5, 0));
    stream.writeOstBigBlock(OstBigBlock(70000, 0));
    // A streamed OstValue gives two lines: its type tag first (3 for an unsigned word), then the
    // value 258.
    stream << OstValue(static_cast<unsigned short>(258));
    EXPECT_EQ(captured.text(), "App : OstByte -3\n\n"
                               "App : OstFloat32 0.5\n\n"
                               "App : OstFloat64 1.23457e+06\n\n"
                               "App : OstLong64 -5\n\n"
                               "App : OstString text\n\n"
                               "App : OstBlock 5bytes\n\n"
                               "App : OstULong 70000\n\n"
                               "App : OstUByte 3\n\n"
                               "App : OstUWord 258\n\n");
}
