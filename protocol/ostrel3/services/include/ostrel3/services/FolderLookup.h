#pragma once

#include "ostrel3/services/BatchService.h"
#include "ostrel3/services/IBuildSendMessages.h"
#include "ostrel3/transport/CommandQueue.h"

#include <string>

namespace Ostrel3 {

class Attribute;
class AttributeContainer;
class Folder;
class Parameter;
struct ConnectionContext;
class FolderModel;
class IConnectionContextProvider;
class IOstrelLibrary;
class MessageSignalData;

// The common base of the services that answer requests about the parameter tree and send
// messages: commands through the command queue, replies at once (converted to JSON when the
// connection answers a JSON-RPC request), the resolution of a request's "Path" with the
// standard error texts, and a batch service for grouped answers. Without a folder model
// every lookup fails with "Folder not found.".
class FolderLookup : public IBuildSendMessages, public CommandQueue
{
public:
    // The lookup error texts, each with its enclosing double quotes.
    static constexpr const char* FolderNotFound = "\"Folder not found.\"";
    static constexpr const char* ParameterNotFound = "\"Parameter not found.\"";
    static constexpr const char* AttributeNotFound = "\"Attribute not found.\"";

    FolderLookup(FolderModel* model, IOstrelLibrary* library, IConnectionContextProvider* provider);
    FolderLookup(IOstrelLibrary* library, IConnectionContextProvider* provider);

    void BuildAndSendMessage(ConnectionHandle connection, const Message& message, bool isCommand,
                             const IParser& parser, const IReportInterface* sender) override;
    std::string BuildMessage(const Message& message, bool isCommand, const IParser& parser) override;
    void BuildAndSendErrorMessage(ConnectionHandle connection, const std::string& errorText,
                                  const std::string& requestText) override;
    void SendUnqueued(ConnectionHandle connection, const Message& message, bool isCommand,
                      const IParser& parser) override;

    // The element the request's "Path" names, or null with the error text set in errorReply.
    // Sets "Path" of the reply to the requested path (absent as empty) in every case.
    Attribute* LookupPublisher(Message& reply, Message& errorReply, const MessageSignalData& data);
    static Attribute* CheckPublisherStatus(int status, Message& errorReply, Parameter* parameter,
                                           Attribute* attribute, Folder* folder);
    // The container of the element an absolute, normalised path names; the path becomes the
    // parent's normalised path.
    AttributeContainer* LookupParent(Message& errorReply, const MessageSignalData& data, std::string& path);
    // The path made absolute for the context's current folder and normalised.
    static std::string CalculateFullPath(const char* path, const ConnectionContext& context);

    FolderModel* GetFolderModel() const { return m_model; }
    IConnectionContextProvider* GetProvider() const { return m_provider; }
    IOstrelLibrary* GetLibrary() const { return m_library; }
    BatchService& GetBatchService() { return m_batchService; }

private:
    IOstrelLibrary* m_library;
    IConnectionContextProvider* m_provider;
    FolderModel* m_model;
    BatchService m_batchService;
};

} // namespace Ostrel3
