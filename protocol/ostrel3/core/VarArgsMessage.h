#pragma once

#include "ostrel3/core/FixedOrderMessage.h"

#include <cstdint>

namespace Ostrel3 {

// A fixed-order message that takes further values as automatic parameters p0, p1, ...,
// written after the table's values in index order.
class VarArgsMessage : public FixedOrderMessage
{
public:
    // Adds the next automatic parameter; a null value uses up its number but stores nothing.
    void AddAutoParameter(const char* value);

    std::vector<MessageParameter> GetParameters() const override;
    std::vector<std::string> AllParameterNames() const override;
    int MessageType() const override { return VarArgsKind; }
    bool IsValidParameterName(const char* name) const override;

protected:
    explicit VarArgsMessage(const char* const* parameterNames);

private:
    std::uint64_t m_autoParameterCount = 0;
};

} // namespace Ostrel3
