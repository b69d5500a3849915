#pragma once

#include "ostrel3/wire/MachineParser.h"

namespace Ostrel3 {

// The parser of every received line: a machine parser that first applies backspaces.
class CommandLineParser : public MachineParser
{
public:
    bool NeedsPreprocessing() const override { return true; }
    std::string PreprocessingHook(const std::string& line) const override { return ProcessBackspace(line); }
    bool LineNeedsPreprocessing(const std::string& line) const override
    {
        return line.find('\b') != std::string::npos;
    }

    // The line with each backspace (0x08) removing the character before it.
    static std::string ProcessBackspace(const std::string& line);
};

} // namespace Ostrel3
