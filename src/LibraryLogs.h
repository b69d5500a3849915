#pragma once

#include "ostrel3/wire/Log.h"

#include <QLoggingCategory>

// The category of the text protocol library's log ("ombrel.ostrel3"). The library has no Qt;
// LibraryLogRouting carries its lines here.
Q_DECLARE_LOGGING_CATEGORY(lcOstrel3)

namespace Nestra {

// While it exists, every line of the text protocol library's log becomes a message of the
// category ombrel.ostrel3 (what the library did an information, what went wrong a warning), on
// whichever thread the library writes it, so that the message
// handler and the category's filter rules (QT_LOGGING_RULES) apply to it like to the
// application's own messages. The sink that was in place before comes back on destruction.
// (The device framework writes no log of its own.)
class LibraryLogRouting
{
public:
    LibraryLogRouting();
    ~LibraryLogRouting();

    LibraryLogRouting(const LibraryLogRouting&) = delete;
    LibraryLogRouting& operator=(const LibraryLogRouting&) = delete;

private:
    Ostrel3::Log::Sink m_previous;
};

} // namespace Nestra
