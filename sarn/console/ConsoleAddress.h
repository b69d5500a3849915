#pragma once

#include "sarn/core/GlobalAddress.h"

namespace Sarn {

class Console;

// The caller identity of one console: the login session of its user and the console itself. The
// path elements pass it on every operation they make for the console, so the user's rights are
// checked and changes are attributed to the console. Two addresses are equal when they name the
// same console.
class ConsoleAddress : public GlobalAddress
{
public:
    explicit ConsoleAddress(Console* console, unsigned short userId = 0)
        : GlobalAddress(userId)
        , m_console(console)
    {}

    unsigned getProtocol() const override { return CONSOLE_PROTOCOL; }
    std::unique_ptr<GlobalAddress> clone() const override;
    bool equals(const GlobalAddress& other) const override;

    Console* getConsole() const { return m_console; }

private:
    Console* m_console;
};

} // namespace Sarn
