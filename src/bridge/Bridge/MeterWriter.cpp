#include "Bridge/MeterWriter.h"

#include "Bridge/BridgeLog.h"
#include "Bridge/ConsoleValueWriter.h"
#include "sarn/console/Console.h"
#include "sarn/console/ConsolePath.h"
#include "sarn/console/ConsolePathElement.h"

#include <algorithm>
#include <exception>
#include <type_traits>

namespace Ostrel3 {

MeterWriter::MeterWriter(Sarn::Console& console)
    : m_console(console)
{
    static_assert(
        std::tuple_size<decltype(m_paths)>::value ==
            std::tuple_size<std::remove_reference_t<decltype(ConsoleValueWriter::MeterPaths())>>::value,
        "one parsed path for every meter path");
}

MeterWriter::~MeterWriter() = default;

void MeterWriter::Resolve()
{
    m_resolved = true;
    const auto& paths = ConsoleValueWriter::MeterPaths();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        auto parsed = std::make_unique<Sarn::ConsolePath>();
        try {
            m_console.parsePath(paths[i], *parsed);
        } catch (const std::exception& error) {
            qCDebug(lcBridge).noquote() << "Meter path" << QString::fromStdString(paths[i])
                                        << "not known:" << QString::fromUtf8(error.what());
            continue;
        }
        if (parsed->top()) {
            m_paths[i] = std::move(parsed);
        }
    }
}

int MeterWriter::Write(const std::vector<std::string>& values)
{
    if (!m_resolved) {
        Resolve();
    }
    const std::size_t count = std::min(values.size(), m_paths.size());
    int written = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!m_paths[i]) {
            continue;
        }
        if (!values[i].empty() && values[i] == m_written[i]) {
            ++written;
            continue;
        }
        m_written[i].clear();
        try {
            if (m_paths[i]->top()->setValue(values[i])) {
                m_written[i] = values[i];
                ++written;
            }
        } catch (const std::exception& error) {
            qCDebug(lcBridge).noquote()
                << "Value not written to" << QString::fromStdString(ConsoleValueWriter::MeterPaths()[i])
                << ":" << QString::fromUtf8(error.what());
        }
    }
    return written;
}

void MeterWriter::Forget()
{
    for (std::string& text : m_written) {
        text.clear();
    }
}

} // namespace Ostrel3
