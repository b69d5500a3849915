#include "ostrel3/services/FolderLookup.h"

#include "ostrel3/services/ConnectionContext.h"
#include "ostrel3/services/FolderModel.h"
#include "ostrel3/services/IConnectionContextProvider.h"
#include "ostrel3/services/IJSONModeConverter.h"
#include "ostrel3/services/IReportInterface.h"
#include "ostrel3/services/LibraryOwnerMessages.h"
#include "ostrel3/services/Parameter.h"
#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/wire/ErrorParser.h"
#include "ostrel3/wire/MessageBuilder.h"
#include "ostrel3/wire/MessageSignalData.h"

namespace Ostrel3 {

FolderLookup::FolderLookup(FolderModel* model, IOstrelLibrary* library, IConnectionContextProvider* provider)
    : CommandQueue(library)
    , m_library(library)
    , m_provider(provider)
    , m_model(model)
    , m_batchService(provider, *this, model)
{}

FolderLookup::FolderLookup(IOstrelLibrary* library, IConnectionContextProvider* provider)
    : FolderLookup(nullptr, library, provider)
{}

std::string FolderLookup::BuildMessage(const Message& message, bool isCommand, const IParser& parser)
{
    return BuildLine(message, isCommand, parser);
}

void FolderLookup::BuildAndSendMessage(ConnectionHandle connection, const Message& message, bool isCommand,
                                       const IParser& parser, const IReportInterface* sender)
{
    std::string line = BuildMessage(message, isCommand, parser);
    if (sender) {
        if (auto* converter = static_cast<IJSONModeConverter*>(sender->Implements("IJSONModeConverter"))) {
            const IJSONMessageInfo* info = nullptr;
            if (converter->GetMode(connection, info)) {
                line = converter->ConvertToJSON(line, info);
            }
        }
    }
    const ByteVector bytes = ToBytes(line + "\n");
    if (isCommand) {
        SendReadyCommand(connection, bytes);
    } else if (m_library) {
        m_library->SendData(connection, bytes);
    }
}

void FolderLookup::SendUnqueued(ConnectionHandle connection, const Message& message, bool isCommand,
                                const IParser& parser)
{
    if (m_library) {
        m_library->SendData(connection, ToBytes(BuildMessage(message, isCommand, parser) + "\n"));
    }
}

void FolderLookup::BuildAndSendErrorMessage(ConnectionHandle connection, const std::string& errorText,
                                            const std::string& requestText)
{
    ErrorReply error;
    error.SetParameter("ErrorMessage", errorText.c_str());
    error.SetParameter("OriginalMessage", requestText.c_str());
    BuildAndSendMessage(connection, error, false, ErrorParser(), nullptr);
}

Attribute* FolderLookup::CheckPublisherStatus(int status, Message& errorReply, Parameter* parameter,
                                              Attribute* attribute, Folder* folder)
{
    switch (status) {
    case ILookupObjects::FoundFolder:
        return folder;
    case ILookupObjects::FoundParameter:
        return parameter;
    case ILookupObjects::FoundAttribute:
        return attribute;
    case ILookupObjects::FolderNotFound:
        errorReply.SetParameter("ErrorMessage", FolderNotFound);
        return nullptr;
    case ILookupObjects::ParameterNotFound:
        errorReply.SetParameter("ErrorMessage", ParameterNotFound);
        return nullptr;
    case ILookupObjects::AttributeNotFound:
        errorReply.SetParameter("ErrorMessage", AttributeNotFound);
        return nullptr;
    default:
        return nullptr;
    }
}

Attribute* FolderLookup::LookupPublisher(Message& reply, Message& errorReply, const MessageSignalData& data)
{
    const char* path = data.Command() ? data.Command()->GetParameter("Path") : nullptr;
    reply.SetParameter("Path", path ? path : "");
    if (!m_model || !m_provider) {
        errorReply.SetParameter("ErrorMessage", FolderNotFound);
        return nullptr;
    }
    std::string fullPath;
    Parameter* parameter = nullptr;
    Attribute* attribute = nullptr;
    Folder* folder = nullptr;
    const auto status = m_model->LookupFolderOrAttribute(path, *m_provider, data.Source(), fullPath,
                                                         parameter, attribute, folder);
    return CheckPublisherStatus(status, errorReply, parameter, attribute, folder);
}

AttributeContainer* FolderLookup::LookupParent(Message& errorReply, const MessageSignalData& data,
                                               std::string& path)
{
    if (!m_model || !m_provider) {
        errorReply.SetParameter("ErrorMessage", FolderNotFound);
        return nullptr;
    }
    std::vector<std::string> pieces = Folder::NormalizedParts(path);
    if (!pieces.empty()) {
        pieces.pop_back();
    }
    std::string parent = "/";
    for (const std::string& piece : pieces) {
        parent += piece + "/";
    }
    Parameter* parameter = nullptr;
    Attribute* attribute = nullptr;
    Folder* folder = nullptr;
    const auto status = m_model->LookupFolderOrAttribute(parent.c_str(), *m_provider, data.Source(), path,
                                                         parameter, attribute, folder);
    switch (status) {
    case ILookupObjects::FoundFolder:
        return folder;
    case ILookupObjects::FoundParameter:
        return parameter;
    case ILookupObjects::FoundAttribute:
        return nullptr;
    default:
        CheckPublisherStatus(status, errorReply, nullptr, nullptr, nullptr);
        return nullptr;
    }
}

std::string FolderLookup::CalculateFullPath(const char* path, const ConnectionContext& context)
{
    return FolderModel::FullPath(path, context.currentFolder);
}

} // namespace Ostrel3
