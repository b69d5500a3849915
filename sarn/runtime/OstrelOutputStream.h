#pragma once

#include "sarn/streams/OstStream.h"

namespace Sarn {

class ObjectOutput;

// A null-device stream that prints every typed value written to it as one readable line on an
// ObjectOutput ("OstByte -3", "OstFloat32 0.5", "OstString text", "OstBlock 5bytes", ...), so any
// serialisable object can be dumped as text. Big blocks are not overridden: their ULong length
// prints as "OstULong" and their bytes print nothing.
class OstrelOutputStream : public OstStream
{
public:
    explicit OstrelOutputStream(ObjectOutput& output);

    void writeOstByte(signed char value) override;
    void writeOstUByte(unsigned char value) override;
    void writeOstWord(short value) override;
    void writeOstUWord(unsigned short value) override;
    void writeOstLong(int value) override;
    void writeOstULong(unsigned int value) override;
    void writeOstLong64(long long value) override;
    void writeOstULong64(unsigned long long value) override;
    void writeOstFloat32(float value) override;
    void writeOstFloat64(double value) override;
    void writeOstString(const OstString& text) override;
    void writeOstBlock(const OstBlock& block) override;

private:
    template <typename Value>
    void printLine(const char* label, const Value& value);

    ObjectOutput& m_output;
};

} // namespace Sarn
