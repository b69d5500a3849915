#pragma once

#include "ostrel3/wire/ISignalObserver.h"
#include "ostrel3/wire/MessageSignalData.h"
#include "ostrel3/wire/MessageSignalFactory.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel3 {

// Command word (compared without regard to case, one leading "@" ignored on lookup) to its
// signal, message factory and reply handler. Attached as observer to a signal, it routes
// replies to their reply handler and unpacks the embedded line of a "Batch" "Data" message.
class MessageSignalMap : public ISignalObserver<MessageSignalData>
{
public:
    // Stores a copy, replacing an entry of the same word.
    void SetMessageSignalFactory(const MessageSignalFactory& factory);
    void RemoveMessageSignalFactory(const std::string& command);
    // A copy of the entry, or an empty factory.
    MessageSignalFactory GetMessageSignalFactory(const std::string& command) const;
    // The entry itself, or null; valid until the map changes.
    const MessageSignalFactory* FindMessageSignalFactory(std::string_view command) const;
    // Copies of all entries, in byte order of their words.
    std::vector<MessageSignalFactory> GetMessageSignals() const;
    // Sets the reply handler of a registered word; other words are ignored.
    void SetReplyHandler(const std::string& command, ISignalObserver<MessageSignalData>* handler);

    void SignalRaised(MessageSignalData& data) override;

private:
    static std::string Key(const std::string& command);

    std::map<std::string, MessageSignalFactory, std::less<>> m_factories;
};

} // namespace Ostrel3
