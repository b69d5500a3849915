#pragma once

#include "sarn/streams/OstString.h"

#include <list>

namespace Sarn {

class Console;

// An add-on that consoles tell of their creation and end and offer each command line first.
// Console::addExtension calls consoleCreated, Console::removeExtension and the console's
// destructor call consoleDestroyed; the base keeps the list of consoles the extension is attached
// to from these two, so an override calls the base. An extension destroyed while attached
// detaches itself from every console first, so neither side ever holds a dangling pointer.
class ConsoleExtension
{
public:
    virtual ~ConsoleExtension();

    ConsoleExtension(const ConsoleExtension&) = delete;
    ConsoleExtension& operator=(const ConsoleExtension&) = delete;

    // Appends the console to the list.
    virtual void consoleCreated(Console& console);
    // Removes every occurrence of the console from the list.
    virtual void consoleDestroyed(Console& console);
    // True when the extension handled the line, the reply then filled. The base handles nothing.
    virtual bool handleLine(Console& console, const OstString& line, OstString& reply);

    // The consoles the extension is attached to, in attachment order.
    const std::list<Console*>& getConsoles() const { return m_consoles; }

protected:
    ConsoleExtension() = default;

private:
    std::list<Console*> m_consoles;
};

} // namespace Sarn
