#include "ostrel3/services/FolderNavigator.h"

#include "ostrel3/services/FolderNavigatorMessages.h"
#include "ostrel3/services/ICombineMessageSignalMaps.h"
#include "ostrel3/services/OstrelLibraryOwner.h"
#include "ostrel3/transport/IOstrelLibrary.h"

namespace Ostrel3 {

FolderNavigator::FolderNavigator(IOstrelLibrary* library)
    : m_library(library)
{
    m_map.SetMessageSignalFactory(
        MessageSignalFactory("cd", &m_navigateFolderSignal, &NavigateFolder::Create));
    m_map.SetMessageSignalFactory(MessageSignalFactory("ls", &m_listFolderSignal, &ListFolder::Create));
    m_map.SetMessageSignalFactory(
        MessageSignalFactory("rls", &m_recurseFolderSignal, &RecurseFolder::Create));
}

void FolderNavigator::GiveMessageMapToMessageReceiver(ICombineMessageSignalMaps& receiver)
{
    for (const MessageSignalFactory& factory : m_map.GetMessageSignals()) {
        receiver.SetMessageSignalFactory(factory);
    }
}

void FolderNavigator::BuildSendMessage(ConnectionHandle connection, const char* path, Message& message)
{
    if (!path || !m_library) {
        return;
    }
    message.SetParameter("Path", path);
    m_library->SendData(connection, ToBytes(OstrelLibraryOwner::BuildMessage(message, true) + "\n"));
}

void FolderNavigator::SendNavigateFolder(ConnectionHandle connection, const char* path)
{
    NavigateFolder message;
    BuildSendMessage(connection, path, message);
}

void FolderNavigator::SendListFolder(ConnectionHandle connection, const char* path)
{
    ListFolder message;
    BuildSendMessage(connection, path, message);
}

void FolderNavigator::SendRecurseFolder(ConnectionHandle connection, const char* path)
{
    RecurseFolder message;
    BuildSendMessage(connection, path, message);
}

} // namespace Ostrel3
