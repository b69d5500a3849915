#pragma once

#include "ostrel3/wire/DeclaredMessage.h"
#include "ostrel3/wire/FixedOrderMessage.h"

namespace Ostrel3 {

// Announces ("Marker" "Begin") and closes ("End") a block of raw text of "Size" bytes on a
// connection; "Value" carries the collected text when the block is raised.
struct TextBlockDeclaration
{
    static constexpr const char* commandWord = "TextBlock";
    static constexpr const char* parameterNames[] = {"Marker", "Size", "Value", nullptr};
};
using TextBlock = DeclaredMessage<FixedOrderMessage, TextBlockDeclaration>;

} // namespace Ostrel3
