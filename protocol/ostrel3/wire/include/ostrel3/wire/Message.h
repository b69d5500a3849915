#pragma once

#include "ostrel3/wire/MessageParameter.h"
#include "ostrel3/wire/ParameterVisitor.h"

#include <string>
#include <vector>

namespace Ostrel3 {

class LineTokens;

// A command word with its parameters: the unit of every exchange of the text protocol.
// Concrete classes (one per command word) pick a kind (FixedOrderMessage, VarArgsMessage,
// InOrderMessage), give it their static, null-terminated list of parameter names and
// name their command word. Parameter names are compared without regard to case.
class Message
{
public:
    // The values MessageType returns.
    enum Kind : int
    {
        InOrderKind = 1,
        FixedOrderKind = 2,
        VarArgsKind = 3
    };

    virtual ~Message() = default;

    virtual const char* CommandWord() const = 0;
    // Stores a copy of value under a name of the class; a null value removes it. False when
    // refused.
    virtual bool SetParameter(const char* name, const char* value) = 0;
    // The value stored under name, or null.
    virtual const char* GetParameter(const char* name) const = 0;
    virtual void DeleteParameter(const char* name) = 0;
    // Copies of the parameters to write, in wire order.
    virtual std::vector<MessageParameter> GetParameters() const;
    // The parameters GetParameters lists, in the same order, read in place.
    virtual void VisitParameters(const ParameterVisitor& visit) const = 0;
    virtual std::size_t ParameterCount() const;
    // Every name the message can carry, in wire order.
    virtual std::vector<std::string> AllParameterNames() const;
    virtual int MessageType() const = 0;
    // True when name is one of the class's parameter names (case ignored).
    virtual bool IsValidParameterName(const char* name) const;

    // Fills the message from the tokens of a received line after the first (the command
    // word), by the rules of its kind. The values refer to the tokens' text, which must
    // outlive the message's use: the dispatcher keeps them for the one raise.
    virtual void AssignReceived(const LineTokens& tokens) = 0;

    void SetIsReply(bool isReply) { m_isReply = isReply; }
    bool GetIsReply() const { return m_isReply; }

protected:
    explicit Message(const char* const* parameterNames);

    // The position of name in the parameter-name table (case ignored), or -1.
    int TableIndex(const char* name) const;
    std::size_t TableSize() const;

    // The class's static parameter-name list, ended by a null pointer.
    const char* const* parameterNames;

private:
    bool m_isReply = false;
};

} // namespace Ostrel3
