#pragma once

#include "ostrel3/core/Message.h"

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
    std::vector<MessageParameter> GetParameters() const override { return m_parameters; }
    int MessageType() const override { return InOrderKind; }

protected:
    explicit InOrderMessage(const char* const* parameterNames);

private:
    std::vector<MessageParameter> m_parameters;
};

} // namespace Ostrel3
