#pragma once

#include "ostrel3/wire/ISignalObserver.h"
#include "ostrel3/wire/MessageSignalData.h"
#include "ostrel3/wire/MessageSignalFactory.h"

#include <string>

namespace Ostrel3 {

class IBatchSignals;
class IRawBinarySink;
class IRawTextSink;

// The node's combined message map: every service hands its command words to it, and the
// library owner dispatches received lines through it.
class ICombineMessageSignalMaps
{
public:
    virtual ~ICombineMessageSignalMaps() = default;

    // Registers a command word; a word already registered with a signal keeps its first entry.
    virtual void SetMessageSignalFactory(const MessageSignalFactory& factory) = 0;
    virtual void RemoveMessageSignalFactory(const std::string& command) = 0;
    // True when the word is registered with a signal.
    virtual bool HasMessageSignalFactory(const std::string& command) const = 0;
    virtual void SetRawTextSink(IRawTextSink* sink) = 0;
    virtual void SetRawBinarySink(IRawBinarySink* sink) = 0;
    virtual void SetReplyHandler(const std::string& command, ISignalObserver<MessageSignalData>* handler) = 0;
    virtual IBatchSignals& GetBatchSignalMap() = 0;
};

} // namespace Ostrel3
