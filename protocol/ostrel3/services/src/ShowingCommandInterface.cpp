#include "ostrel3/services/ShowingCommandInterface.h"

#include "ostrel3/services/AppMessageSink.h"

namespace Ostrel3 {

ShowingCommandInterface::ShowingCommandInterface(AppMessageSink* sink, std::string name, std::string version,
                                                 std::string callWord)
    : m_sink(sink)
    , m_name(std::move(name))
    , m_version(std::move(version))
    , m_callWord(std::move(callWord))
{}

void ShowingCommandInterface::Execute(const std::vector<MessageParameter>& parameters)
{
    if (m_sink) {
        m_sink->DisplayMessage("Call: " + m_callWord + "\n" + CalcParams(parameters));
    }
}

std::string ShowingCommandInterface::CalcParams(const std::vector<MessageParameter>& parameters)
{
    std::string text;
    for (const MessageParameter& parameter : parameters) {
        text += std::string("\t") + parameter.ParameterName() + " " + parameter.ParameterValue() + "\n";
    }
    return text + "\n";
}

} // namespace Ostrel3
