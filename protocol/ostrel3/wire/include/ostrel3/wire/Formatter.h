#pragma once

#include "ostrel3/wire/IParser.h"

#include <string>
#include <vector>

namespace Ostrel3 {

// Writes tokens the way a parser reads them back: joined by the parser's separator and,
// when the parser quotes, a token holding the separator, a double quote or a backslash
// enclosed in double quotes with backslashes before its own quotes and backslashes.
class Formatter
{
public:
    explicit Formatter(const IParser& parser);

    // The separator, a double quote and a backslash, zero-terminated; empty without quoting.
    void MakeWrapChars(char (&buffer)[4]) const;
    std::string WrapParam(const std::string& token) const;
    std::string WrapAndSeparateParams(const std::vector<std::string>& tokens) const;

private:
    const IParser& m_parser;
};

} // namespace Ostrel3
