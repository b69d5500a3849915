#pragma once

#include "ostrel3/wire/VarArgsMessage.h"

#include <memory>
#include <string>

namespace Ostrel3 {

// A call of an alias: its command word is the alias name ("Call" while none is set), its
// arguments automatic parameters p0, p1, ...
class ExecuteAlias final : public VarArgsMessage
{
public:
    ExecuteAlias();

    const char* CommandWord() const override { return m_aliasName.empty() ? "Call" : m_aliasName.c_str(); }
    const std::string& GetAliasName() const { return m_aliasName; }
    void SetAliasName(const std::string& aliasName) { m_aliasName = aliasName; }

    static std::unique_ptr<Message> Create() { return std::make_unique<ExecuteAlias>(); }

private:
    std::string m_aliasName;
};

} // namespace Ostrel3
