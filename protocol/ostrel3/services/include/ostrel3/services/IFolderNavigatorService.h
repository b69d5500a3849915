#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

namespace Ostrel3 {

// Sends the folder commands to a peer; a null path sends nothing.
class IFolderNavigatorService
{
public:
    virtual ~IFolderNavigatorService() = default;

    virtual void SendNavigateFolder(ConnectionHandle connection, const char* path) = 0;
    virtual void SendListFolder(ConnectionHandle connection, const char* path) = 0;
    virtual void SendRecurseFolder(ConnectionHandle connection, const char* path) = 0;
};

} // namespace Ostrel3
