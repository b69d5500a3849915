#pragma once

#include "ostrel3/wire/FixedOrderMessage.h"

#include <cstdint>

namespace Ostrel3 {

// A fixed-order message that takes further values as automatic parameters p0, p1, ...,
// written after the table's values in index order. The automatic values are a plain list;
// a number whose value was removed stays used.
class VarArgsMessage : public FixedOrderMessage
{
public:
    // Adds the next automatic parameter; a null value uses up its number but stores nothing.
    void AddAutoParameter(const char* value);

    void VisitParameters(const ParameterVisitor& visit) const override;
    std::vector<std::string> AllParameterNames() const override;
    int MessageType() const override { return VarArgsKind; }
    // A table name, or the name of an automatic parameter that holds a value.
    bool IsValidParameterName(const char* name) const override;
    // Tokens beyond the table become automatic parameters.
    void AssignReceived(const LineTokens& tokens) override;

protected:
    explicit VarArgsMessage(const char* const* parameterNames);

    using FixedOrderMessage::FindValue;
    ParameterValue* FindValue(const char* name) override;

private:
    // The automatic parameter's number named by name ("p" and the number in decimal, as
    // written), or -1.
    std::int64_t AutoIndex(const char* name) const;

    boost::container::small_vector<ParameterValue, 8> m_autoValues;
};

} // namespace Ostrel3
