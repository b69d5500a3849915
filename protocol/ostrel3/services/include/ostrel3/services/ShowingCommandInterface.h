#pragma once

#include "ostrel3/services/ICommandInterface.h"

namespace Ostrel3 {

class AppMessageSink;

// A command interface whose Execute only shows the call: "Call: " and its call word, a line
// feed, then the parameter lines of CalcParams.
class ShowingCommandInterface : public ICommandInterface
{
public:
    ShowingCommandInterface(AppMessageSink* sink, std::string name, std::string version,
                            std::string callWord);

    std::string Name() const override { return m_name; }
    std::string Version() const override { return m_version; }
    void Execute(const std::vector<MessageParameter>& parameters) override;

    // For each parameter in order: a tab, its name, a space, its value and a line feed;
    // then one more line feed.
    static std::string CalcParams(const std::vector<MessageParameter>& parameters);

private:
    AppMessageSink* m_sink;
    std::string m_name;
    std::string m_version;
    std::string m_callWord;
};

// "Mute All", version "1.0": shows "Call: Mute".
class MuteInterface : public ShowingCommandInterface
{
public:
    explicit MuteInterface(AppMessageSink* sink)
        : ShowingCommandInterface(sink, "Mute All", "1.0", "Mute")
    {}
};

// "Flatten", version "1.0": shows "Call: Flatten".
class FlattenInterface : public ShowingCommandInterface
{
public:
    explicit FlattenInterface(AppMessageSink* sink)
        : ShowingCommandInterface(sink, "Flatten", "1.0", "Flatten")
    {}
};

} // namespace Ostrel3
