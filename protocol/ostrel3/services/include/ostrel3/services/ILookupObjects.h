#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

#include <string>

namespace Ostrel3 {

class Attribute;
class Folder;
class IConnectionContextProvider;
class Parameter;

// Resolves a path, relative to a connection's current folder, in a parameter tree.
class ILookupObjects
{
public:
    // What a lookup found (Folder::FindPublisher).
    enum FIND_PUBLISHER_STATUS
    {
        FoundFolder = 0,
        FolderNotFound = 1,
        FoundParameter = 2,
        ParameterNotFound = 3,
        FoundAttribute = 4,
        AttributeNotFound = 5
    };

    virtual ~ILookupObjects() = default;

    // Sets fullPath to the absolute, normalised path that was resolved.
    virtual FIND_PUBLISHER_STATUS LookupFolderOrAttribute(const char* path,
                                                          const IConnectionContextProvider& provider,
                                                          ConnectionHandle connection, std::string& fullPath,
                                                          Parameter*& parameter, Attribute*& attribute,
                                                          Folder*& folder) = 0;
};

} // namespace Ostrel3
