#pragma once

#include "ostrel3/wire/Message.h"

#include <memory>

namespace Ostrel3 {

// A concrete message class: a message kind bound to a declaration that names the command
// word and the parameter table, for example
//
//     struct AckDeclaration
//     {
//         static constexpr const char* commandWord = "Ack";
//         static constexpr const char* parameterNames[] = {"Ack", nullptr};
//     };
//     using Ack = DeclaredMessage<FixedOrderMessage, AckDeclaration>;
template <typename Kind, typename Declaration>
class DeclaredMessage final : public Kind
{
public:
    DeclaredMessage()
        : Kind(Declaration::parameterNames)
    {}

    const char* CommandWord() const override { return Declaration::commandWord; }

    // The message factory of the class's command word (see MessageSignalFactory).
    static std::unique_ptr<Message> Create() { return std::make_unique<DeclaredMessage>(); }
};

} // namespace Ostrel3
