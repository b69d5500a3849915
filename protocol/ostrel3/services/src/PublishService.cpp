#include "ostrel3/services/PublishService.h"

#include "ostrel3/services/Folder.h"
#include "ostrel3/services/ILookupObjects.h"
#include "ostrel3/services/Parameter.h"

namespace Ostrel3 {

PublishService::PublishService(IConnectionContextProvider* provider, IBuildSendMessages& sender,
                               ILookupObjects* lookup)
    : AckService<Publish>(provider, sender, lookup)
{}

void PublishService::PublishSend(ConnectionHandle connection, MessageItem<Publish> item,
                                 const Attribute& object)
{
    if (!IsPosting(connection)) {
        m_sender.BuildAndSendMessage(connection, item.GetMessage(), true, MachineParser(), nullptr);
        return;
    }
    PostMessage(connection, std::move(item), !object.IsLogic());
}

std::string PublishService::GetKey(const Message& message) const
{
    const char* path = message.GetParameter("Path");
    return path ? AsciiText::ToLower(path) : std::string();
}

void PublishService::DepopulateMessage(ConnectionHandle, Publish& message)
{
    message.DeleteParameter("Value");
}

bool PublishService::RepopulateMessage(ConnectionHandle connection, MessageItem<Publish>& item)
{
    if (item.GetMessage().GetParameter("Value")) {
        return true;
    }
    if (!m_lookup || !m_provider) {
        return false;
    }
    const std::string key = GetKey(item.GetMessage());
    std::string fullPath;
    Parameter* parameter = nullptr;
    Attribute* attribute = nullptr;
    Folder* folder = nullptr;
    const auto status = m_lookup->LookupFolderOrAttribute(key.c_str(), *m_provider, connection, fullPath,
                                                          parameter, attribute, folder);
    const Attribute* object = status == ILookupObjects::FoundFolder ? static_cast<const Attribute*>(folder)
                              : status == ILookupObjects::FoundParameter
                                  ? static_cast<const Attribute*>(parameter)
                              : status == ILookupObjects::FoundAttribute ? attribute
                                                                         : nullptr;
    if (!object) {
        return false;
    }
    const std::string value = object->GetValue(item.GetText().c_str());
    item.GetMessage().SetParameter("Value", value.c_str());
    return true;
}

bool PublishService::IsPosting(ConnectionHandle connection)
{
    return IsRunning() && m_provider && m_provider->GetIsAckRequired(connection);
}

} // namespace Ostrel3
