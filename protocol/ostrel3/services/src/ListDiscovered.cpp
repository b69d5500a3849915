#include "ostrel3/services/ListDiscovered.h"

#include "ostrel3/services/Disco.h"
#include "ostrel3/services/IConnectionContextProvider.h"
#include "ostrel3/services/ListMessages.h"
#include "ostrel3/wire/IPv4Address.h"
#include "ostrel3/wire/MachineParser.h"
#include "ostrel3/wire/NumberText.h"

#include <boost/endian/conversion.hpp>

namespace Ostrel3 {

ListDiscovered::ListDiscovered(FolderModel* model, IOstrelLibrary* library,
                               IConnectionContextProvider* provider, DiscoveredListCallback listCallback,
                               ReleaseCallback releaseCallback)
    : FolderLookup(model, library, provider)
    , m_listCallback(listCallback)
    , m_releaseCallback(releaseCallback)
{}

ListDiscovered::ListDiscovered(IOstrelLibrary* library, IConnectionContextProvider* provider,
                               DiscoveredListCallback listCallback, ReleaseCallback releaseCallback)
    : ListDiscovered(nullptr, library, provider, listCallback, releaseCallback)
{}

void ListDiscovered::SendListDiscovered(ConnectionHandle connection)
{
    ListCommandDiscovered message;
    message.SetParameter("ListParam", "Discovered");
    BuildAndSendMessage(connection, message, true, MachineParser(), nullptr);
}

void ListDiscovered::SignalRaised(MessageSignalData& data)
{
    const ConnectionHandle connection = data.Source();
    BatchService& batches = GetBatchService();
    Batch batch = batches.BatchHeader(connection);
    if (GetProvider()) {
        for (const ConnectionContext& context : GetProvider()->GetOstrelRemoteInfo()) {
            const NetworkInfo& remote = context.remoteInfo;
            Disco disco;
            disco.SetIsReply(true);
            disco.SetParameter("OstrelVersion", "3");
            disco.SetParameter("IP", IPv4ToString(remote.IPAddress()).c_str());
            disco.SetParameter("Port", NumberToString(remote.PortNo()).c_str());
            disco.SetParameter("SubnetMask", IPv4ToString(remote.SubnetMask()).c_str());
            disco.SetParameter("Gateway", IPv4ToString(remote.Gateway()).c_str());
            disco.SetParameter("Dhcp", remote.DhcpEnabled() ? "Dhcp" : "Static");
            batches.BatchSend(connection, disco, batch);
        }
    }
    if (m_listCallback) {
        unsigned int count = 0;
        NETINFO_DISCO* records = nullptr;
        m_listCallback(&count, &records);
        for (unsigned int i = 0; records && i < count; ++i) {
            const NETINFO_DISCO& record = records[i];
            Disco disco;
            disco.SetParameter("OstrelVersion", "2");
            disco.SetParameter("MAC", record.mac ? record.mac : "");
            disco.SetParameter("IP", IPv4ToString(boost::endian::big_to_native(record.ip)).c_str());
            disco.SetParameter("Port", NumberToString(record.port).c_str());
            disco.SetParameter("SubnetMask",
                               IPv4ToString(boost::endian::big_to_native(record.subnetMask)).c_str());
            disco.SetParameter("Gateway", IPv4ToString(boost::endian::big_to_native(record.gateway)).c_str());
            disco.SetParameter("Dhcp", record.dhcp != 0 ? "Dhcp" : "Static");
            disco.SetParameter("Node", NumberToString(record.node).c_str());
            disco.SetParameter("Classname", record.className ? record.className : "");
            disco.SetParameter("Name", record.name ? record.name : "");
            batches.BatchSend(connection, disco, batch);
            if (m_releaseCallback) {
                m_releaseCallback(const_cast<char*>(record.className));
                m_releaseCallback(const_cast<char*>(record.name));
                m_releaseCallback(const_cast<char*>(record.mac));
            }
        }
        if (records && m_releaseCallback) {
            m_releaseCallback(records);
        }
    }
    batches.BatchTrailer(connection, batch);
}

} // namespace Ostrel3
