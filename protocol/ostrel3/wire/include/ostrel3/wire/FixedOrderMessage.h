#pragma once

#include "ostrel3/wire/Message.h"
#include "ostrel3/wire/ParameterValue.h"

#include <boost/container/small_vector.hpp>

namespace Ostrel3 {

// A message with at most one value per name of its class's table, written by position in
// table order (names never go on the wire). The values are held by table position.
class FixedOrderMessage : public Message
{
public:
    bool SetParameter(const char* name, const char* value) override;
    const char* GetParameter(const char* name) const override;
    void DeleteParameter(const char* name) override;
    void VisitParameters(const ParameterVisitor& visit) const override;
    int MessageType() const override { return FixedOrderKind; }
    // The i-th token after the command word goes to the i-th name; further tokens are dropped.
    void AssignReceived(const LineTokens& tokens) override;

protected:
    explicit FixedOrderMessage(const char* const* parameterNames);

    // The value held under name (case ignored): a table name's; null for any other name.
    virtual ParameterValue* FindValue(const char* name);
    const ParameterValue* FindValue(const char* name) const
    {
        return const_cast<FixedOrderMessage*>(this)->FindValue(name);
    }
    // Assigns the tokens from the first after the command word to the table, in order, and
    // returns the index of the first token left over.
    std::size_t AssignTableTokens(const LineTokens& tokens);

private:
    boost::container::small_vector<ParameterValue, 6> m_values; // one per table name
};

} // namespace Ostrel3
