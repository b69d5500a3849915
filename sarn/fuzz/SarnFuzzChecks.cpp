/*
 * Checks the reading of binary streams and of value texts. checkStreamBytes lets the input choose
 * a sequence of reads, which readOne carries out on one shared stream, so each read depends on
 * those before it. checkValueText gives one text to the parsers of several types. Helpers return a
 * violation as text, empty for none. The two checks differ on exceptions: a framework exception is
 * a normal end for a stream, whereas a value text must not cause a std::exception at all.
 */
#include "SarnFuzzChecks.h"

#include "sarn/core/BlockTextParser.h"
#include "sarn/core/OstValue.h"
#include "sarn/core/StringFormat.h"
#include "sarn/core/ValueText.h"
#include "sarn/laws/VomoControlLaws.h"
#include "sarn/runtime/Sarn.h"
#include "sarn/streams/OstBigBlock.h"
#include "sarn/streams/OstMemoryPropertyStream.h"
#include "sarn/streams/SarnException.h"

#include <list>
#include <memory>
#include <typeinfo>
#include <vector>

namespace SarnFuzz {

namespace {

// Runs a read into a copy of the target; a read that throws must leave the copy as it was.
template <typename Target, typename Read>
std::string readKeeping(const char* what, Target initial, Read read)
{
    Target target = initial;
    try {
        read(target);
    } catch (const Sarn::SarnException&) {
        if (!(target == initial)) {
            return std::string(what) + ": a failed read changed its target";
        }
        // Passed on after the comparison, so that a failed read also ends the remaining operations
        // in checkStreamBytes.
        throw;
    }
    return std::string();
}

std::string readOne(Sarn::OstStream& stream, std::uint8_t operation)
{
    // Folds the byte onto ten reads: 23 gives 3, the string vector.
    switch (operation % 10) {
    case 0:
        return readKeeping("string", Sarn::OstString("kept"),
                           [&](Sarn::OstString& text) { stream.readOstString(text); });
    case 1:
        return readKeeping("block", Sarn::OstBlock{1, 2},
                           [&](Sarn::OstBlock& block) { stream.readOstBlock(block); });
    case 2:
        return readKeeping("big block", Sarn::OstBigBlock{3},
                           [&](Sarn::OstBigBlock& block) { stream.readOstBigBlock(block); });
    case 3:
        return readKeeping("string vector", std::vector<Sarn::OstString>{"kept"},
                           [&](std::vector<Sarn::OstString>& texts) { stream >> texts; });
    case 4:
        return readKeeping("string list", std::list<Sarn::OstString>{"kept"},
                           [&](std::list<Sarn::OstString>& texts) { stream >> texts; });
    case 5: {
        // Holds a number beforehand, so the read meets an existing value. No comparison follows;
        // only the kind of exception is judged.
        Sarn::OstValue value(7u);
        stream >> value;
        return std::string();
    }
    case 6: {
        std::vector<Sarn::OstValue> values;
        stream >> values;
        return std::string();
    }
    case 7: {
        std::list<Sarn::OstValue> values;
        stream >> values;
        return std::string();
    }
    case 8:
        stream.readOstULong64();
        stream.readOstFloat64();
        return std::string();
    default: {
        std::string line;
        stream.readLine(line, '\n');
        return std::string();
    }
    }
}

// Compares blocks and not texts, since the input need not be written the way toString writes it.
// The size is checked first, against the limit the caller gives for this block type.
template <typename Block>
std::string checkBlockText(const Sarn::OstString& text, std::size_t most, const char* what)
{
    Block block;
    Sarn::fromString(block, text);
    if (block.size() > most) {
        return std::string(what) + " text gave " + std::to_string(block.size()) + " bytes";
    }
    Block again;
    Sarn::fromString(again, Sarn::toString(block));
    if (!(again == block)) {
        return std::string(what) + " does not read back from its own text";
    }
    return std::string();
}

template <typename T>
std::string checkIntegerText(const Sarn::OstString& text)
{
    // Starts at zero, so text that sets nothing still leaves a defined value to write and read
    // back.
    T value{};
    Sarn::fromString(value, text);
    T again{};
    Sarn::fromString(again, Sarn::toString(value));
    if (again != value) {
        return std::string("integer ") + typeid(T).name() + " does not read back from its own text";
    }
    return std::string();
}

} // namespace

// Takes the parameters libFuzzer gives its initializer and uses neither.
void startFramework(int*, char***)
{
    Sarn::startup();
    Sarn::add_VomoControlLaws();
}

std::string checkStreamBytes(const std::uint8_t* data, std::size_t size)
{
    // Without a first byte there is no count to read, and size - 1 below would wrap around.
    if (size == 0) {
        return std::string();
    }
    // At most 15 operations, and never more than the bytes that follow. For ten bytes starting
    // with 37, 37 % 16 is 5: the next five bytes are operations and the last four are the stream.
    const std::size_t operations = std::min<std::size_t>(data[0] % 16, size - 1);
    const std::uint8_t* ops = data + 1;
    const std::uint8_t* bytes = ops + operations;
    const std::size_t byteCount = size - 1 - operations;
    try {
        // Built inside the try block so that an exception from the constructor is judged like one
        // from a read.
        Sarn::OstMemoryPropertyStream stream(bytes, static_cast<unsigned>(byteCount));
        for (std::size_t i = 0; i < operations; ++i) {
            const std::string violation = readOne(stream, ops[i]);
            if (!violation.empty()) {
                return violation;
            }
        }
    } catch (const Sarn::SarnException&) {
        // The framework's read errors are the expected end of a bad stream.
    } catch (const std::exception& exception) {
        return std::string("stream read failed with ") + typeid(exception).name() + ": " + exception.what();
    }
    return std::string();
}

std::string checkValueText(const std::uint8_t* data, std::size_t size)
{
    const Sarn::OstString text(reinterpret_cast<const char*>(data), size);
    try {
        // The list is complete before the loop starts, so all eight checks run and the first
        // violation in this order is reported.
        for (const std::string& violation :
             {checkBlockText<Sarn::OstBlock>(text, 0xFFFF, "block"),
              checkBlockText<Sarn::OstBigBlock>(text, Sarn::BlockTextParser::MaxBigBlockBytes, "big block"),
              checkIntegerText<signed char>(text), checkIntegerText<unsigned short>(text),
              checkIntegerText<int>(text), checkIntegerText<unsigned int>(text),
              checkIntegerText<long long>(text), checkIntegerText<unsigned long long>(text)}) {
            if (!violation.empty()) {
                return violation;
            }
        }
        double number = 0.0;
        if (Sarn::parseDouble(number, text) > text.size()) {
            return "a number ended beyond its text";
        }
        // From here on the results are dropped and only exceptions count. The same text also
        // serves as a format, so the number is written with whatever format the input describes.
        float single = 0.0f;
        Sarn::fromString(single, text);
        Sarn::toString(single, Sarn::StringFormat());
        Sarn::StringFormat format;
        format.fromString(text);
        Sarn::toString(number, format);
    } catch (const std::exception& exception) {
        return std::string("value text threw ") + typeid(exception).name() + ": " + exception.what();
    }
    return std::string();
}

} // namespace SarnFuzz
