#pragma once

#include "ostrel3/services/FolderModificationService.h"

namespace Ostrel3 {

// The folder modification service of a host that keeps its values itself: the value and
// attribute requests peers send ("Get", "Set", "MGet", "RMGet", "Add", "Remove") go to the
// host's storage unchanged; whether and how they are answered is the storage's business.
// Sending, blocks and replies are the folder modification service's.
class ConsoleModificationService : public FolderModificationService
{
public:
    // The storage must not be null; it is not owned.
    ConsoleModificationService(IOstrelLibrary* library, IConnectionContextProvider* provider,
                               ISignalObserver<MessageSignalData>* replyObserver, IModifyStorage& storage);

    void ProcessGetSetValue(MessageSignalData& data) override { m_storage.ProcessGetSetValue(data); }
    void ProcessAddAttribute(MessageSignalData& data) override { m_storage.ProcessAddAttribute(data); }
    void ProcessRemoveAttribute(MessageSignalData& data) override { m_storage.ProcessRemoveAttribute(data); }

private:
    IModifyStorage& m_storage;
};

} // namespace Ostrel3
