#include "ostrel3/services/FolderModificationService.h"

#include "ostrel3/services/FolderModel.h"
#include "ostrel3/services/FolderModificationMessages.h"
#include "ostrel3/services/IAttributeChangeSink.h"
#include "ostrel3/services/ICombineMessageSignalMaps.h"
#include "ostrel3/services/IConnectionContextProvider.h"
#include "ostrel3/services/LibraryOwnerMessages.h"
#include "ostrel3/services/Sensor.h"
#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/wire/AsciiText.h"
#include "ostrel3/wire/ErrorParser.h"
#include "ostrel3/wire/MachineParser.h"
#include "ostrel3/wire/TextBlock.h"

#include <cctype>
#include <locale>
#include <memory>
#include <sstream>
#include <vector>

namespace Ostrel3 {

namespace {

const char* typeText(IFolderModificationService::VALUE_TYPE type)
{
    switch (type) {
    case IFolderModificationService::AttributeValue:
        return "Attribute";
    case IFolderModificationService::ParameterValue:
        return "Parameter";
    case IFolderModificationService::SensorValue:
        return "Sensor";
    case IFolderModificationService::ObjectValue:
        return "Object";
    }
    return nullptr;
}

// A "Size" as an unsigned decimal number; 0 when it does not read as one.
std::uint64_t readSize(const char* text)
{
    // Digits only: stream extraction would take "-5" as a huge unsigned number.
    std::istringstream stream(text ? text : "");
    stream.imbue(std::locale::classic());
    stream >> std::ws;
    std::uint64_t size = 0;
    if (!std::isdigit(stream.peek()) || !(stream >> size)) {
        return 0;
    }
    return size;
}

bool is(const Message& message, const char* word)
{
    return AsciiText::EqualsIgnoreCase(message.CommandWord(), word);
}

} // namespace

FolderModificationService::FolderModificationService(FolderModel* model, IOstrelLibrary* library,
                                                     IConnectionContextProvider* provider,
                                                     ISignalObserver<MessageSignalData>* replyObserver)
    : FolderLookup(model, library, provider)
    , m_replyObserver(replyObserver)
{
    m_map.SetMessageSignalFactory(MessageSignalFactory("Get", &m_getValueSignal, &GetValue::Create));
    m_map.SetMessageSignalFactory(MessageSignalFactory("Set", &m_setValueSignal, &SetValue::Create));
    m_map.SetMessageSignalFactory(
        MessageSignalFactory("MGet", &m_multiGetValueSignal, &MultiGetValue::Create));
    m_map.SetMessageSignalFactory(
        MessageSignalFactory("RMGet", &m_recursiveMultiGetSignal, &RecursiveMultiGet::Create));
    m_map.SetMessageSignalFactory(MessageSignalFactory("Add", &m_addAttributeSignal, &AddAttribute::Create));
    m_map.SetMessageSignalFactory(
        MessageSignalFactory("Remove", &m_removeAttributeSignal, &RemoveAttribute::Create));
    m_map.SetMessageSignalFactory(MessageSignalFactory("TextBlock", &m_textBlockSignal, &TextBlock::Create));
    m_map.SetMessageSignalFactory(
        MessageSignalFactory("BinaryBlock", &m_binaryBlockSignal, &BinaryBlock::Create));
    m_map.SetMessageSignalFactory(MessageSignalFactory("RawText", &m_rawTextSignal, &RawText::Create));
    AttachSignals();
}

FolderModificationService::FolderModificationService(IOstrelLibrary* library,
                                                     IConnectionContextProvider* provider,
                                                     ISignalObserver<MessageSignalData>* replyObserver)
    : FolderModificationService(nullptr, library, provider, replyObserver)
{}

FolderModificationService::~FolderModificationService() = default;

void FolderModificationService::AttachSignals()
{
    for (Signal<MessageSignalData>* signal :
         {&m_getValueSignal, &m_setValueSignal, &m_multiGetValueSignal, &m_recursiveMultiGetSignal,
          &m_addAttributeSignal, &m_removeAttributeSignal, &m_textBlockSignal, &m_binaryBlockSignal}) {
        m_attachments.Attach(*signal, static_cast<ISignalObserver<MessageSignalData>*>(this));
    }
    if (GetLibrary()) {
        m_attachments.Attach(GetLibrary()->GetConnectionSignal(),
                             static_cast<ISignalObserver<IOstrelSignals::ConnectionResult>*>(this));
    }
}

void FolderModificationService::GiveMessageMapToMessageReceiver(ICombineMessageSignalMaps& receiver)
{
    for (const MessageSignalFactory& factory : m_map.GetMessageSignals()) {
        receiver.SetMessageSignalFactory(factory);
    }
    receiver.SetRawTextSink(this);
    receiver.SetRawBinarySink(this);
}

void* FolderModificationService::Implements(const char* interfaceName) const
{
    if (AsciiText::EqualsIgnoreCase(interfaceName, "IFolderModificationServiceSignals")) {
        return static_cast<IFolderModificationServiceSignals*>(const_cast<FolderModificationService*>(this));
    }
    return nullptr;
}

void FolderModificationService::SignalRaised(MessageSignalData& data)
{
    Message* message = data.GetCommand();
    if (!message) {
        return;
    }
    if (message->GetIsReply()) {
        if (m_replyObserver) {
            data.PushSender(this);
            m_replyObserver->SignalRaised(data);
            data.PopSender();
        }
        return;
    }
    if (is(*message, "TextBlock")) {
        ProcessBlock(data, false);
    } else if (is(*message, "BinaryBlock")) {
        ProcessBlock(data, true);
    } else if (is(*message, "Add")) {
        ProcessAddAttribute(data);
    } else if (is(*message, "Remove")) {
        ProcessRemoveAttribute(data);
    } else {
        ProcessGetSetValue(data);
    }
}

void FolderModificationService::SignalRaised(IOstrelSignals::ConnectionResult& result)
{
    if (result.connected) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    m_pendingText.erase(result.connection);
    m_pendingBytes.erase(result.connection);
}

void FolderModificationService::SendErrorReply(MessageSignalData& data, Message& error)
{
    error.SetParameter("OriginalMessage", data.Text().c_str());
    BuildAndSendMessage(data.Source(), error, false, ErrorParser(), data.GetSender());
}

bool FolderModificationService::HasTree(MessageSignalData& data)
{
    if (GetFolderModel() && GetProvider()) {
        return true;
    }
    ErrorReply error;
    error.SetParameter("ErrorMessage", FolderNotFound);
    SendErrorReply(data, error);
    return false;
}

bool FolderModificationService::ValidateParams(MessageSignalData& data)
{
    if (!data.Command()->GetParameter("Path")) {
        BuildAndSendErrorMessage(data.Source(), PathRequired, data.Text());
        return false;
    }
    return true;
}

bool FolderModificationService::ValidateRemoveParams(MessageSignalData& data)
{
    if (!ValidateParams(data)) {
        return false;
    }
    const std::string path = data.Command()->GetParameter("Path");
    if (path.empty() || path.back() == '/') {
        BuildAndSendErrorMessage(data.Source(), NameRequired, data.Text());
        return false;
    }
    return true;
}

bool FolderModificationService::ValidateAddParams(MessageSignalData& data)
{
    if (!ValidateRemoveParams(data)) {
        return false;
    }
    const Message& request = *data.Command();
    if (!request.GetParameter("Value")) {
        BuildAndSendErrorMessage(data.Source(), ValueRequired, data.Text());
        return false;
    }
    const char* type = request.GetParameter("Type");
    for (const char* accepted : {"Attribute", "Parameter", "Sensor", "Object"}) {
        if (type && AsciiText::EqualsIgnoreCase(type, accepted)) {
            return true;
        }
    }
    BuildAndSendErrorMessage(data.Source(), SpecifyType, data.Text());
    return false;
}

void FolderModificationService::ProcessGetSetValue(MessageSignalData& data)
{
    if (!ValidateParams(data)) {
        return;
    }
    const Message& request = *data.Command();
    std::unique_ptr<Message> reply;
    if (is(request, "Get")) {
        reply = std::make_unique<GetValue>();
    } else if (is(request, "Set")) {
        reply = std::make_unique<SetValue>();
    } else if (is(request, "MGet")) {
        reply = std::make_unique<MultiGetValue>();
    } else if (is(request, "RMGet")) {
        reply = std::make_unique<RecursiveMultiGet>();
    } else {
        return;
    }
    ErrorReply error;
    Attribute* element = LookupPublisher(*reply, error, data);
    if (!element) {
        SendErrorReply(data, error);
        return;
    }
    const char* format = request.GetParameter("Format");
    reply->SetParameter("Format", format);
    std::string value;
    std::string type;
    if (is(request, "Set")) {
        const char* requested = request.GetParameter("Value");
        if (!requested) {
            BuildAndSendErrorMessage(data.Source(), ValueRequired, data.Text());
            return;
        }
        if (!element->IsSensor()) {
            element->SetValue(requested, format, true);
        }
        value = requested;
    } else {
        value = element->GetValue(format);
        type = element->GetTypeString();
    }
    reply->SetParameter("Value", value.c_str());
    if (!type.empty()) {
        reply->SetParameter("Type", type.c_str());
    }
    if (is(request, "Get") || is(request, "Set")) {
        BuildAndSendMessage(data.Source(), *reply, false, MachineParser(), data.GetSender());
        return;
    }
    SendMultiGet(data, *reply, *element, is(request, "RMGet"));
}

void FolderModificationService::SetParams(Message& message, const Attribute& element, bool fullPath)
{
    const std::string path = fullPath ? element.GetPath() : element.GetName();
    const std::string value = element.GetValue(nullptr);
    const std::string type = element.GetTypeString();
    message.SetParameter("Path", path.c_str());
    message.SetParameter("Value", value.c_str());
    message.SetParameter("Type", type.c_str());
}

void FolderModificationService::SendMultiGet(MessageSignalData& data, Message& reply,
                                             const Attribute& element, bool recursive)
{
    const ConnectionHandle connection = data.Source();
    BatchService& batches = GetBatchService();
    Batch batch = batches.BatchHeader(connection);
    batches.BatchSend(connection, reply, batch);
    if (recursive) {
        SendChildrenRecursively(connection, reply, element, batch);
    } else {
        std::vector<Attribute*> items = element.GetAttributes();
        for (Attribute* child : element.GetChildren()) {
            items.push_back(child);
        }
        for (Attribute* item : items) {
            SetParams(reply, *item, false);
            batches.BatchSend(connection, reply, batch);
        }
    }
    batches.BatchTrailer(connection, batch);
}

void FolderModificationService::SendChildrenRecursively(ConnectionHandle connection, Message& reply,
                                                        const Attribute& element, Batch& batch)
{
    for (Attribute* child : element.GetChildren()) {
        SetParams(reply, *child, true);
        GetBatchService().BatchSend(connection, reply, batch);
        SendChildrenRecursively(connection, reply, *child, batch);
    }
}

void FolderModificationService::ProcessAddAttribute(MessageSignalData& data)
{
    if (!ValidateAddParams(data)) {
        return;
    }
    if (!HasTree(data)) {
        return;
    }
    const Message& request = *data.Command();
    AddAttribute reply;
    ErrorReply error;
    if (LookupPublisher(reply, error, data)) {
        error.SetParameter("ErrorMessage", AlreadyExists);
        SendErrorReply(data, error);
        return;
    }
    const std::string requestedPath = request.GetParameter("Path");
    std::string path =
        CalculateFullPath(requestedPath.c_str(), GetProvider()->GetConnectionContext(data.Source()));
    // The name is the last piece of the path as the lookup read it, so that "New/." adds New
    // and no element is ever called "." or "..".
    const std::vector<std::string> pieces = Folder::NormalizedParts(path);
    const std::string name = pieces.empty() ? std::string() : pieces.back();
    AttributeContainer* container = LookupParent(error, data, path);
    if (!container) {
        SendErrorReply(data, error);
        return;
    }
    Attribute* added =
        AddElement(data, *container, request.GetParameter("Type"), name, request.GetParameter("Value"));
    if (!added) {
        return;
    }
    if (IAttributeChangeSink* sink = GetFolderModel()->GetRootFolder().GetSink()) {
        sink->AttributeAdded(*added);
    }
    SetParams(reply, *added, false);
    BuildAndSendMessage(data.Source(), reply, false, MachineParser(), data.GetSender());
}

Attribute* FolderModificationService::AddElement(MessageSignalData& data, AttributeContainer& container,
                                                 const std::string& type, const std::string& name,
                                                 const char* value)
{
    IAttributeChangeSink* sink = GetFolderModel()->GetRootFolder().GetSink();
    const char* parentKind = container.GetType() == IAttribute::ParameterKind ? "Parameter." : "Attribute.";
    auto* folder = dynamic_cast<Folder*>(&container);
    if (AsciiText::EqualsIgnoreCase(type, "Object")) {
        if (!folder) {
            BuildAndSendErrorMessage(data.Source(), std::string("Attempt to add Object to ") + parentKind,
                                     data.Text());
            return nullptr;
        }
        Folder added(sink, name, value, folder->GetStorageElementFactory(), true);
        folder->SetFolder(added);
        added.SetSink(nullptr); // the copy in the tree is the element; this one never was
        return folder->GetFolder(name);
    }
    if (AsciiText::EqualsIgnoreCase(type, "Parameter") || AsciiText::EqualsIgnoreCase(type, "Sensor")) {
        if (!folder) {
            BuildAndSendErrorMessage(data.Source(), std::string("Attempt to add Parameter to ") + parentKind,
                                     data.Text());
            return nullptr;
        }
        std::unique_ptr<Parameter> added;
        if (AsciiText::EqualsIgnoreCase(type, "Sensor")) {
            added = std::make_unique<Sensor>(folder, sink, name, value, folder->GetStorageElementFactory(),
                                             false);
        } else {
            added = std::make_unique<Parameter>(folder, sink, name, value, folder->GetStorageElementFactory(),
                                                false);
        }
        folder->SetParameter(*added);
        added->SetSink(nullptr);
        return folder->GetParameter(name);
    }
    Attribute added(&container, sink, name, value, container.GetStorageElementFactory(), true);
    container.SetAttribute(added, container.GetStorageElementFactory());
    added.SetSink(nullptr);
    return container.GetAttribute(name);
}

void FolderModificationService::ProcessRemoveAttribute(MessageSignalData& data)
{
    if (!ValidateRemoveParams(data) || !HasTree(data)) {
        return;
    }
    RemoveAttribute reply;
    ErrorReply error;
    Attribute* element = LookupPublisher(reply, error, data);
    if (!element) {
        SendErrorReply(data, error);
        return;
    }
    Folder& root = GetFolderModel()->GetRootFolder();
    if (element == &root) {
        error.SetParameter("ErrorMessage", RemoveRoot);
        SendErrorReply(data, error);
        return;
    }
    std::string path = CalculateFullPath(data.Command()->GetParameter("Path"),
                                         GetProvider()->GetConnectionContext(data.Source()));
    AttributeContainer* container = LookupParent(error, data, path);
    if (!container) {
        SendErrorReply(data, error);
        return;
    }
    MoveCurrentFoldersOutOf(*element);
    if (IAttributeChangeSink* sink = root.GetSink()) {
        sink->DeletingAttribute(*element);
    }
    const std::string name = element->GetName();
    if (auto* folder = dynamic_cast<Folder*>(container)) {
        if (!folder->RemoveAttribute(name) && !folder->RemoveParameter(name)) {
            folder->RemoveFolder(name);
        }
    } else {
        container->RemoveAttribute(name);
    }
    BuildAndSendMessage(data.Source(), *data.Command(), false, MachineParser(), data.GetSender());
}

void FolderModificationService::MoveCurrentFoldersOutOf(const Attribute& element)
{
    // No connection may keep a folder that is about to go.
    Folder* parent = element.Parent();
    if (!parent) {
        return;
    }
    for (const ConnectionContext& context : GetProvider()->GetOstrelRemoteInfo()) {
        if (context.currentFolder && context.currentFolder->IsInPath(&element)) {
            GetProvider()->SetCurrentFolder(context.connection, parent);
        }
    }
}

void FolderModificationService::ProcessBlock(MessageSignalData& data, bool binary)
{
    Message& message = *data.GetCommand();
    const char* marker = message.GetParameter("Marker");
    if (!marker) {
        return;
    }
    if (AsciiText::EqualsIgnoreCase(marker, "Begin")) {
        const char* size = message.GetParameter("Size");
        if (!size) {
            return;
        }
        if (binary) {
            data.SetRawBinarySize(readSize(size));
        } else {
            data.SetRawTextSize(readSize(size));
        }
        return;
    }
    if (AsciiText::EqualsIgnoreCase(marker, "End")) {
        if (binary) {
            ByteVector bytes;
            {
                std::lock_guard<std::mutex> lock(m_pendingMutex);
                const auto found = m_pendingBytes.find(data.Source());
                if (found == m_pendingBytes.end()) {
                    return;
                }
                bytes = std::move(found->second);
                m_pendingBytes.erase(found);
            }
            data.SetRawBinary(&bytes);
            m_rawBinarySignal.Raise(data);
            data.SetRawBinary(nullptr);
            return;
        }
        std::string text;
        {
            std::lock_guard<std::mutex> lock(m_pendingMutex);
            const auto found = m_pendingText.find(data.Source());
            if (found == m_pendingText.end()) {
                return;
            }
            text = std::move(found->second);
            m_pendingText.erase(found);
        }
        message.SetParameter("Value", text.c_str());
        m_rawTextSignal.Raise(data);
        return;
    }
    ErrorReply error;
    error.SetParameter("ErrorMessage", BadParameter);
    SendErrorReply(data, error);
}

void FolderModificationService::RawTextReceived(ConnectionHandle connection, const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    m_pendingText[connection] = text;
}

void FolderModificationService::RawBinaryReceived(ConnectionHandle connection, const ByteVector& bytes)
{
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    m_pendingBytes[connection] = bytes;
}

void FolderModificationService::SendPathCommand(ConnectionHandle connection, Message& message,
                                                const char* path)
{
    if (!path) {
        return;
    }
    message.SetParameter("Path", path);
    BuildAndSendMessage(connection, message, true, MachineParser(), this);
}

void FolderModificationService::AddValue(ConnectionHandle connection, VALUE_TYPE type, const char* path,
                                         const char* value, const char* format)
{
    const char* kind = typeText(type);
    if (!kind || !path || !value) {
        return;
    }
    AddAttribute message;
    message.SetParameter("Type", kind);
    message.SetParameter("Value", value);
    message.SetParameter("Format", format);
    SendPathCommand(connection, message, path);
}

void FolderModificationService::RemoveValue(ConnectionHandle connection, const char* path)
{
    RemoveAttribute message;
    SendPathCommand(connection, message, path);
}

void FolderModificationService::SendGetValue(ConnectionHandle connection, const char* path,
                                             const char* format)
{
    GetValue message;
    message.SetParameter("Format", format);
    SendPathCommand(connection, message, path);
}

void FolderModificationService::SendSetValue(ConnectionHandle connection, const char* path, const char* value,
                                             const char* format)
{
    if (!value) {
        return;
    }
    SetValue message;
    message.SetParameter("Value", value);
    message.SetParameter("Format", format);
    SendPathCommand(connection, message, path);
}

void FolderModificationService::SendMultiGetValue(ConnectionHandle connection, const char* path)
{
    MultiGetValue message;
    SendPathCommand(connection, message, path);
}

void FolderModificationService::SendRecursiveMultiGetValue(ConnectionHandle connection, const char* path)
{
    RecursiveMultiGet message;
    SendPathCommand(connection, message, path);
}

void FolderModificationService::SendBlock(ConnectionHandle connection, Message& marker,
                                          const ByteVector& data, bool lineFeed)
{
    if (!GetLibrary()) {
        return;
    }
    const MachineParser parser;
    marker.SetParameter("Marker", "Begin");
    ByteVector bytes = ToBytes(BuildMessage(marker, true, parser) + "\n");
    bytes.insert(bytes.end(), data.begin(), data.end());
    if (lineFeed) {
        bytes.push_back('\n');
    }
    marker.SetParameter("Marker", "End");
    const ByteVector end = ToBytes(BuildMessage(marker, true, parser) + "\n");
    bytes.insert(bytes.end(), end.begin(), end.end());
    GetLibrary()->SendData(connection, bytes);
}

void FolderModificationService::SendRawText(ConnectionHandle connection, const char* text)
{
    if (!text) {
        return;
    }
    const std::string body = text;
    TextBlock marker;
    marker.SetParameter("Size", std::to_string(body.size()).c_str());
    SendBlock(connection, marker, ToBytes(body), true);
}

void FolderModificationService::SendRawBinary(ConnectionHandle connection, const ByteVector& bytes)
{
    BinaryBlock marker;
    marker.SetParameter("Size", std::to_string(bytes.size()).c_str());
    SendBlock(connection, marker, bytes, false);
}

} // namespace Ostrel3
