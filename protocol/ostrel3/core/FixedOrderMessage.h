#pragma once

#include "ostrel3/core/Message.h"

#include <map>

namespace Ostrel3 {

// A message with at most one value per name of its class's table, written by position in
// table order (names never go on the wire).
class FixedOrderMessage : public Message
{
public:
    bool SetParameter(const char* name, const char* value) override;
    const char* GetParameter(const char* name) const override;
    void DeleteParameter(const char* name) override;
    std::vector<MessageParameter> GetParameters() const override;
    int MessageType() const override { return FixedOrderKind; }

protected:
    explicit FixedOrderMessage(const char* const* parameterNames);

    // Creates or replaces the entry under the lower-cased name without asking the table.
    void StoreParameter(const std::string& lowerName, const char* value);
    bool HasStoredParameter(const std::string& lowerName) const;

private:
    std::map<std::string, MessageParameter> m_parameters;
};

} // namespace Ostrel3
