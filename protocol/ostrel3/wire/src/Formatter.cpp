#include "ostrel3/wire/Formatter.h"

#include <cstring>

namespace Ostrel3 {

Formatter::Formatter(const IParser& parser)
    : m_parser(parser)
{}

void Formatter::MakeWrapChars(char (&buffer)[4]) const
{
    if (m_parser.QuoteMode() != 0) {
        buffer[0] = m_parser.Separator();
        buffer[1] = '"';
        buffer[2] = '\\';
        buffer[3] = '\0';
    } else {
        buffer[0] = '\0';
    }
}

std::string Formatter::WrapParam(const std::string& token) const
{
    char wrapChars[4];
    MakeWrapChars(wrapChars);
    // Tokens are zero-terminated texts on the wire: what follows a zero byte is not written.
    const char* text = token.c_str();
    if (wrapChars[0] == '\0' || std::strpbrk(text, wrapChars) == nullptr) {
        return token;
    }
    std::string wrapped = "\"";
    for (const char* c = text; *c; ++c) {
        if (*c == '\\' || *c == '"') {
            wrapped += '\\';
        }
        wrapped += *c;
    }
    wrapped += '"';
    return wrapped;
}

std::string Formatter::WrapAndSeparateParams(const std::vector<std::string>& tokens) const
{
    std::string line;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (i > 0) {
            line += m_parser.Separator();
        }
        line += WrapParam(tokens[i]);
    }
    return line;
}

} // namespace Ostrel3
