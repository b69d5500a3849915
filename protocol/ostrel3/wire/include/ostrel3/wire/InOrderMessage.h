#pragma once

#include "ostrel3/wire/Message.h"
#include "ostrel3/wire/ParameterValue.h"

#include <boost/container/small_vector.hpp>

#include <string>

namespace Ostrel3 {

// A message that keeps name/value pairs in the order they were set, duplicates included.
// A command writes the values only; a reply writes name, value, name, value ...
class InOrderMessage : public Message
{
public:
    bool SetParameter(const char* name, const char* value) override;
    // The value of the last pair with that name.
    const char* GetParameter(const char* name) const override;
    // Removes the first pair with that name.
    void DeleteParameter(const char* name) override;
    // The pairs in stored order, names lower-cased.
    void VisitParameters(const ParameterVisitor& visit) const override;
    std::size_t ParameterCount() const override { return m_parameters.size(); }
    int MessageType() const override { return InOrderKind; }
    // A reply's tokens are name and value pairs (a lone last name is dropped); a query's
    // tokens are the names it asks for, each set as name and value.
    void AssignReceived(const LineTokens& tokens) override;

protected:
    explicit InOrderMessage(const char* const* parameterNames);

private:
    struct Pair
    {
        std::string name; // lower-cased
        ParameterValue value;
    };

    // Appends the pair when the name is in the table; the value refers to the text.
    bool AppendReceived(const char* name, const char* value);

    boost::container::small_vector<Pair, 4> m_parameters;
};

} // namespace Ostrel3
