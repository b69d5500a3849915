/*
 * Installs a sink that turns library log lines into Qt messages, keeping the sink it replaces for
 * the destructor to put back.
 */
#include "LibraryLogs.h"

#include <QString>

Q_LOGGING_CATEGORY(lcOstrel3, "ombrel.ostrel3")

namespace Nestra {

LibraryLogRouting::LibraryLogRouting()
    : m_previous(Ostrel3::Log::SetSink([](Ostrel3::Log::Level level, const std::string& line) {
        const QString text = QString::fromStdString(line);
        if (level == Ostrel3::Log::Level::Information) {
            // Without noquote, QDebug would put the QString in quotes and escape it.
            qCInfo(lcOstrel3).noquote() << text;
        } else {
            qCWarning(lcOstrel3).noquote() << text;
        }
    }))
{}

LibraryLogRouting::~LibraryLogRouting()
{
    Ostrel3::Log::SetSink(std::move(m_previous));
}

} // namespace Nestra
