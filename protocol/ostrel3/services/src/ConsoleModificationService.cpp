#include "ostrel3/services/ConsoleModificationService.h"

namespace Ostrel3 {

ConsoleModificationService::ConsoleModificationService(IOstrelLibrary* library,
                                                       IConnectionContextProvider* provider,
                                                       ISignalObserver<MessageSignalData>* replyObserver,
                                                       IModifyStorage& storage)
    : FolderModificationService(library, provider, replyObserver)
    , m_storage(storage)
{}

} // namespace Ostrel3
