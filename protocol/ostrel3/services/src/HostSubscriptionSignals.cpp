#include "ostrel3/services/HostSubscriptionSignals.h"

#include "ostrel3/services/ICombineMessageSignalMaps.h"
#include "ostrel3/wire/SubscriptionMessages.h"

namespace Ostrel3 {

HostSubscriptionSignals::HostSubscriptionSignals()
{
    m_map.SetMessageSignalFactory(MessageSignalFactory("Subscribe", &m_subscribe, &Subscribe::Create));
    m_map.SetMessageSignalFactory(MessageSignalFactory("Unsubscribe", &m_unsubscribe, &Unsubscribe::Create));
    m_map.SetMessageSignalFactory(MessageSignalFactory("Publish", &m_publish, &Publish::Create));
    m_map.SetMessageSignalFactory(MessageSignalFactory("Ack", &m_ack, &Ack::Create));
    m_map.SetMessageSignalFactory(
        MessageSignalFactory("ParamSync", &m_parameterSync, &ParameterSync::Create));
    m_map.SetMessageSignalFactory(MessageSignalFactory("Meters", &m_getMeters, &GetMeters::Create));
    m_map.SetMessageSignalFactory(MessageSignalFactory("Sync", &m_jsonSync, &JSONSync::Create));
    m_map.SetMessageSignalFactory(
        MessageSignalFactory("EnterFirmwareUpdateMode", &m_firmwareUpdateMode, &FirmwareUpdateMode::Create));
}

void HostSubscriptionSignals::GiveMessageMapToMessageReceiver(ICombineMessageSignalMaps& receiver)
{
    for (const MessageSignalFactory& factory : m_map.GetMessageSignals()) {
        receiver.SetMessageSignalFactory(factory);
    }
}

} // namespace Ostrel3
