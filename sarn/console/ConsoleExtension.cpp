#include "sarn/console/ConsoleExtension.h"

#include "sarn/console/Console.h"

#include <algorithm>

namespace Sarn {

ConsoleExtension::~ConsoleExtension()
{
    // Removing the extension makes the console call consoleDestroyed, which edits the list: walk
    // a copy. A console that no longer lists the extension ignores the call.
    const std::list<Console*> attached = m_consoles;
    for (Console* console : attached) {
        console->removeExtension(this);
    }
    m_consoles.clear();
}

void ConsoleExtension::consoleCreated(Console& console)
{
    m_consoles.push_back(&console);
}

void ConsoleExtension::consoleDestroyed(Console& console)
{
    m_consoles.remove(&console);
}

bool ConsoleExtension::handleLine(Console&, const OstString&, OstString&)
{
    return false;
}

} // namespace Sarn
