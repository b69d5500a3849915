/*
 * Turns each typed write into one line of text, made of a label, the value and a line end, on the
 * ObjectOutput given at construction. Numbers and strings go through printLine, while a block
 * writes its line directly because its size carries a suffix. Only a reference to the output is
 * kept, so the output must outlive the stream.
 */
#include "sarn/runtime/OstrelOutputStream.h"

#include "sarn/core/ObjectOutput.h"
#include "sarn/streams/OstBlock.h"
#include "sarn/streams/OstString.h"

namespace Sarn {

OstrelOutputStream::OstrelOutputStream(ObjectOutput& output)
    : m_output(output)
{}

template <typename Value>
void OstrelOutputStream::printLine(const char* label, const Value& value)
{
    m_output << label << value << std::endl;
}

void OstrelOutputStream::writeOstByte(signed char value)
{
    // Widened to int because a standard stream prints char types as characters: 65 has to come out
    // as 65, not as A.
    printLine("OstByte ", static_cast<int>(value));
}

void OstrelOutputStream::writeOstUByte(unsigned char value)
{
    printLine("OstUByte ", static_cast<unsigned>(value));
}

void OstrelOutputStream::writeOstWord(short value)
{
    printLine("OstWord ", value);
}

void OstrelOutputStream::writeOstUWord(unsigned short value)
{
    printLine("OstUWord ", value);
}

void OstrelOutputStream::writeOstLong(int value)
{
    printLine("OstLong ", value);
}

void OstrelOutputStream::writeOstULong(unsigned int value)
{
    printLine("OstULong ", value);
}

void OstrelOutputStream::writeOstLong64(long long value)
{
    printLine("OstLong64 ", value);
}

void OstrelOutputStream::writeOstULong64(unsigned long long value)
{
    printLine("OstULong64 ", value);
}

void OstrelOutputStream::writeOstFloat32(float value)
{
    printLine("OstFloat32 ", static_cast<double>(value));
}

void OstrelOutputStream::writeOstFloat64(double value)
{
    printLine("OstFloat64 ", value);
}

void OstrelOutputStream::writeOstString(const OstString& text)
{
    printLine("OstString ", static_cast<const std::string&>(text));
}

void OstrelOutputStream::writeOstBlock(const OstBlock& block)
{
    // Only the length is printed; the block's content is left out.
    m_output << "OstBlock " << block.size() << "bytes" << std::endl;
}

} // namespace Sarn
