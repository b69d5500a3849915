#pragma once

#include "ostrel3/wire/DeclaredMessage.h"
#include "ostrel3/wire/FixedOrderMessage.h"

namespace Ostrel3 {

// The folder commands: change the current folder, list a folder, list it recursively.

struct NavigateFolderDeclaration
{
    static constexpr const char* commandWord = "cd";
    static constexpr const char* parameterNames[] = {"Path", nullptr};
};
using NavigateFolder = DeclaredMessage<FixedOrderMessage, NavigateFolderDeclaration>;

struct ListFolderDeclaration
{
    static constexpr const char* commandWord = "ls";
    static constexpr const char* parameterNames[] = {"Path", nullptr};
};
using ListFolder = DeclaredMessage<FixedOrderMessage, ListFolderDeclaration>;

struct RecurseFolderDeclaration
{
    static constexpr const char* commandWord = "rls";
    static constexpr const char* parameterNames[] = {"Path", nullptr};
};
using RecurseFolder = DeclaredMessage<FixedOrderMessage, RecurseFolderDeclaration>;

} // namespace Ostrel3
