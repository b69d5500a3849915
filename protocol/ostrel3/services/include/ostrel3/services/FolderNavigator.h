#pragma once

#include "ostrel3/services/IFolderNavigator.h"
#include "ostrel3/wire/MessageSignalMap.h"

namespace Ostrel3 {

class IOstrelLibrary;

// Owns the folder commands "cd", "ls" and "rls" (each with the one parameter "Path"): their
// signals and command words, and their senders. It answers none of them itself; a runner
// that keeps current folders observes the signals. Sends are written at once, never queued
// and never converted to JSON.
class FolderNavigator : public IFolderNavigator
{
public:
    explicit FolderNavigator(IOstrelLibrary* library);

    void SendNavigateFolder(ConnectionHandle connection, const char* path) override;
    void SendListFolder(ConnectionHandle connection, const char* path) override;
    void SendRecurseFolder(ConnectionHandle connection, const char* path) override;

    Signal<MessageSignalData>& ListFolderSignal() override { return m_listFolderSignal; }
    Signal<MessageSignalData>& RecurseFolderSignal() override { return m_recurseFolderSignal; }
    Signal<MessageSignalData>& NavigateFolderSignal() override { return m_navigateFolderSignal; }

    void GiveMessageMapToMessageReceiver(ICombineMessageSignalMaps& receiver) override;

private:
    void BuildSendMessage(ConnectionHandle connection, const char* path, Message& message);

    Signal<MessageSignalData> m_listFolderSignal;
    Signal<MessageSignalData> m_recurseFolderSignal;
    Signal<MessageSignalData> m_navigateFolderSignal;
    MessageSignalMap m_map;
    IOstrelLibrary* m_library;
};

} // namespace Ostrel3
