#pragma once

#include "ostrel3/services/FolderLookup.h"
#include "ostrel3/services/IFolderModificationService.h"
#include "ostrel3/services/IFolderModificationServiceSignals.h"
#include "ostrel3/services/IGiveMessageMapToMessageReceiver.h"
#include "ostrel3/services/IModifyStorage.h"
#include "ostrel3/services/IRawBinarySink.h"
#include "ostrel3/services/IRawTextSink.h"
#include "ostrel3/services/IReportInterface.h"
#include "ostrel3/wire/ISignalObserver.h"
#include "ostrel3/wire/MessageSignalMap.h"
#include "ostrel3/wire/SignalAttachments.h"

#include <map>
#include <mutex>

namespace Ostrel3 {

class Attribute;

// Reads and changes the parameter tree over the protocol: answers "Get", "Set", "MGet",
// "RMGet", "Add" and "Remove" (through the overridable IModifyStorage operations), collects
// text and binary blocks ("TextBlock", "BinaryBlock"; "RawText" in one line) and raises
// them, and sends each of these requests to a peer. Replies of peers go to the reply
// observer. A block is written in one piece (its "Begin" line, the data, its "End" line),
// so nothing can come between its parts on the wire.
class FolderModificationService : public IFolderModificationService,
                                  public ISignalObserver<MessageSignalData>,
                                  public ISignalObserver<IOstrelSignals::ConnectionResult>,
                                  public IFolderModificationServiceSignals,
                                  public IRawTextSink,
                                  public IRawBinarySink,
                                  public IReportInterface,
                                  public IGiveMessageMapToMessageReceiver,
                                  public IModifyStorage,
                                  public FolderLookup
{
public:
    FolderModificationService(FolderModel* model, IOstrelLibrary* library,
                              IConnectionContextProvider* provider,
                              ISignalObserver<MessageSignalData>* replyObserver);
    FolderModificationService(IOstrelLibrary* library, IConnectionContextProvider* provider,
                              ISignalObserver<MessageSignalData>* replyObserver);
    ~FolderModificationService() override;

    void AddValue(ConnectionHandle connection, VALUE_TYPE type, const char* path, const char* value,
                  const char* format) override;
    void RemoveValue(ConnectionHandle connection, const char* path) override;
    void SendGetValue(ConnectionHandle connection, const char* path, const char* format) override;
    void SendSetValue(ConnectionHandle connection, const char* path, const char* value,
                      const char* format) override;
    void SendMultiGetValue(ConnectionHandle connection, const char* path) override;
    void SendRecursiveMultiGetValue(ConnectionHandle connection, const char* path) override;
    void SendRawText(ConnectionHandle connection, const char* text) override;
    void SendRawBinary(ConnectionHandle connection, const ByteVector& bytes) override;

    void GiveMessageMapToMessageReceiver(ICombineMessageSignalMaps& receiver) override;
    void SignalRaised(MessageSignalData& data) override;
    void SignalRaised(IOstrelSignals::ConnectionResult& result) override;

    Signal<MessageSignalData>& GetValueSignal() override { return m_getValueSignal; }
    Signal<MessageSignalData>& SetValueSignal() override { return m_setValueSignal; }
    Signal<MessageSignalData>& MultiGetValueSignal() override { return m_multiGetValueSignal; }
    Signal<MessageSignalData>& RecursiveMultiGetSignal() override { return m_recursiveMultiGetSignal; }
    Signal<MessageSignalData>& AddAttributeSignal() override { return m_addAttributeSignal; }
    Signal<MessageSignalData>& RemoveAttributeSignal() override { return m_removeAttributeSignal; }
    Signal<MessageSignalData>& RawTextSignal() override { return m_rawTextSignal; }
    Signal<MessageSignalData>& RawBinarySignal() override { return m_rawBinarySignal; }
    Signal<MessageSignalData>& TextBlockSignal() { return m_textBlockSignal; }
    Signal<MessageSignalData>& BinaryBlockSignal() { return m_binaryBlockSignal; }

    void RawTextReceived(ConnectionHandle connection, const std::string& text) override;
    void RawBinaryReceived(ConnectionHandle connection, const ByteVector& bytes) override;

    // "IFolderModificationServiceSignals" (case ignored); null for other names.
    void* Implements(const char* interfaceName) const override;

    void ProcessGetSetValue(MessageSignalData& data) override;
    void ProcessAddAttribute(MessageSignalData& data) override;
    void ProcessRemoveAttribute(MessageSignalData& data) override;

    // Sets "Path" to the element's full path or its name, "Value" and "Type".
    static void SetParams(Message& message, const Attribute& element, bool fullPath);

    // The error texts of requests that fail their checks.
    static constexpr const char* PathRequired = "Path is required.";
    static constexpr const char* NameRequired = "Name is required.";
    static constexpr const char* ValueRequired = "Value is required.";
    static constexpr const char* SpecifyType = "Specify Attribute, Parameter, Sensor, or Object.";
    static constexpr const char* AlreadyExists = "\"Already exists.\"";
    static constexpr const char* RemoveRoot = "\"Attempt to remove root folder.\"";
    static constexpr const char* BadParameter = "\"Bad parameter.\"";

private:
    void AttachSignals();
    bool ValidateParams(MessageSignalData& data);
    bool ValidateRemoveParams(MessageSignalData& data);
    bool ValidateAddParams(MessageSignalData& data);
    void SendErrorReply(MessageSignalData& data, Message& error);
    void SendMultiGet(MessageSignalData& data, Message& reply, const Attribute& element, bool recursive);
    void SendChildrenRecursively(ConnectionHandle connection, Message& reply, const Attribute& element,
                                 Batch& batch);
    void ProcessBlock(MessageSignalData& data, bool binary);
    // False, with the folder-not-found reply sent, for a service built without a tree.
    bool HasTree(MessageSignalData& data);
    void SendBlock(ConnectionHandle connection, Message& marker, const ByteVector& data, bool lineFeed);
    void SendPathCommand(ConnectionHandle connection, Message& message, const char* path);
    void MoveCurrentFoldersOutOf(const Attribute& element);
    Attribute* AddElement(MessageSignalData& data, AttributeContainer& container, const std::string& type,
                          const std::string& name, const char* value);

    ISignalObserver<MessageSignalData>* m_replyObserver;
    MessageSignalMap m_map;
    Signal<MessageSignalData> m_getValueSignal;
    Signal<MessageSignalData> m_setValueSignal;
    Signal<MessageSignalData> m_multiGetValueSignal;
    Signal<MessageSignalData> m_recursiveMultiGetSignal;
    Signal<MessageSignalData> m_addAttributeSignal;
    Signal<MessageSignalData> m_removeAttributeSignal;
    Signal<MessageSignalData> m_textBlockSignal;
    Signal<MessageSignalData> m_rawTextSignal;
    Signal<MessageSignalData> m_binaryBlockSignal;
    Signal<MessageSignalData> m_rawBinarySignal;
    SignalAttachments m_attachments;

    std::mutex m_pendingMutex;
    std::map<ConnectionHandle, std::string> m_pendingText;
    std::map<ConnectionHandle, ByteVector> m_pendingBytes;
};

} // namespace Ostrel3
