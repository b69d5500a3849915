#include "LibraryLogs.h"

#include <QString>

Q_LOGGING_CATEGORY(lcOstrel3, "ombrel.ostrel3")

namespace Nestra {

LibraryLogRouting::LibraryLogRouting()
    : m_previous(Ostrel3::Log::SetSink(
          [](const std::string& line) { qCWarning(lcOstrel3).noquote() << QString::fromStdString(line); }))
{}

LibraryLogRouting::~LibraryLogRouting()
{
    Ostrel3::Log::SetSink(std::move(m_previous));
}

} // namespace Nestra
