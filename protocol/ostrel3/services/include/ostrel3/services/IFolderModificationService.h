#pragma once

#include "ostrel3/wire/ConnectionHandle.h"
#include "ostrel3/wire/IOstrelSignals.h"

namespace Ostrel3 {

// Sends the requests that read and change a peer's parameter tree, and text and binary
// blocks. Text arguments may be null where the sender says so.
class IFolderModificationService
{
public:
    // The kind of element "Add" creates.
    enum VALUE_TYPE
    {
        AttributeValue = 0,
        ParameterValue = 1,
        SensorValue = 2,
        ObjectValue = 3
    };

    virtual ~IFolderModificationService() = default;

    virtual void AddValue(ConnectionHandle connection, VALUE_TYPE type, const char* path, const char* value,
                          const char* format) = 0;
    virtual void RemoveValue(ConnectionHandle connection, const char* path) = 0;
    virtual void SendGetValue(ConnectionHandle connection, const char* path, const char* format) = 0;
    // One "Set" of path to value; a null format sends no "Format".
    virtual void SendSetValue(ConnectionHandle connection, const char* path, const char* value,
                              const char* format) = 0;
    virtual void SendMultiGetValue(ConnectionHandle connection, const char* path) = 0;
    virtual void SendRecursiveMultiGetValue(ConnectionHandle connection, const char* path) = 0;
    virtual void SendRawText(ConnectionHandle connection, const char* text) = 0;
    virtual void SendRawBinary(ConnectionHandle connection, const ByteVector& bytes) = 0;
};

} // namespace Ostrel3
