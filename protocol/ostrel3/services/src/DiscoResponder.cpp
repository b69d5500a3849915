#include "ostrel3/services/DiscoResponder.h"

#include "ostrel3/services/IAppDiscoInfoProvider.h"
#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/transport/Timer.h"
#include "ostrel3/wire/AsciiText.h"
#include "ostrel3/wire/IPv4Address.h"
#include "ostrel3/wire/MachineParser.h"
#include "ostrel3/wire/MessageBuilder.h"
#include "ostrel3/wire/NumberText.h"
#include "ostrel3/wire/UuidText.h"

#include <ctime>

namespace Ostrel3 {

DiscoResponder::DiscoResponder(IOstrelLibrary& library, Signal<MessageSignalData>& discoSignal,
                               const NetworkInfo& info, const IAppDiscoInfoProvider& provider)
    : m_library(library)
    , m_info(info)
    , m_provider(provider)
    , m_random(static_cast<std::minstd_rand::result_type>(std::time(nullptr)))
{
    m_attachments.Attach(discoSignal, this);
}

DiscoResponder::~DiscoResponder()
{
    m_attachments.DetachAll();
    std::unique_ptr<Timer> timer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        timer = std::move(m_timer);
        m_pending.clear();
    }
    // Destroyed outside the lock: it waits for a tick in progress, which takes the lock.
    timer.reset();
}

void DiscoResponder::SetReplyTimings(int firstDelayRange, int spacing)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_firstDelayRange = firstDelayRange > 0 ? firstDelayRange : 1;
    m_spacing = spacing > 0 ? spacing : 1;
}

const boost::uuids::uuid& DiscoResponder::GetLocalGUID() const
{
    return m_provider.DiscoInfoGUID();
}

std::string DiscoResponder::ItemValue(const std::string& name) const
{
    if (name == "OstrelVersion") {
        return m_library.OstrelVersion();
    }
    if (name == "FirmwareVersion") {
        return m_provider.DiscoInfoFirmwareVersion();
    }
    if (name == "IP") {
        return IPv4ToString(m_info.IPAddress());
    }
    if (name == "Port") {
        return NumberToString(m_info.PortNo());
    }
    if (name == "Name") {
        return m_provider.DiscoInfoInstanceName();
    }
    if (name == "MAC") {
        return m_info.MacAddressToString();
    }
    if (name == "Classname") {
        return m_provider.DiscoInfoClassName();
    }
    if (name == "Node") {
        return m_provider.DiscoInfoNode();
    }
    if (name == "SubnetMask") {
        return IPv4ToString(m_info.SubnetMask());
    }
    if (name == "Gateway") {
        return IPv4ToString(m_info.Gateway());
    }
    if (name == "Dhcp") {
        return m_info.DhcpEnabled() ? "Dhcp" : "Static";
    }
    if (name == "DeviceState") {
        return m_provider.DiscoInfoDeviceState();
    }
    return UuidToText(m_provider.DiscoInfoGUID());
}

Disco DiscoResponder::PrepareDiscoReply(const Message& query) const
{
    Disco reply;
    reply.SetIsReply(true);
    const Disco table;
    const std::vector<std::string> names = table.AllParameterNames();
    query.VisitParameters([&](const char* asked, const char*) {
        for (const std::string& name : names) {
            if (AsciiText::EqualsIgnoreCase(asked, name)) {
                reply.SetParameter(name.c_str(), ItemValue(name).c_str());
                break;
            }
        }
    });
    return reply;
}

void DiscoResponder::SignalRaised(MessageSignalData& data)
{
    const Message* query = data.Command();
    if (!query || query->GetIsReply()) {
        return;
    }
    const Disco reply = PrepareDiscoReply(*query);
    ByteVector bytes = ToBytes(BuildLine(reply, false, MachineParser()) + "\n");
    if (data.IsReliableTransport()) {
        m_library.SendData(data.Source(), bytes);
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.emplace_back(data.Source(), std::move(bytes));
    if (!m_timer) {
        m_timer = std::make_unique<Timer>(m_library.GetIOService());
        m_timer->Subscribe(this);
        m_timer->Start(static_cast<int>(m_random() % static_cast<unsigned>(m_firstDelayRange)));
    }
}

bool DiscoResponder::OnTimeout(Timer& timer)
{
    std::unique_ptr<Timer> finished;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_timer || m_timer.get() != &timer) {
            return false;
        }
        m_timer->Stop();
        if (!m_pending.empty()) {
            const auto next = std::move(m_pending.front());
            m_pending.pop_front();
            m_library.SendData(next.first, next.second);
            m_timer->Start(m_spacing);
            return true;
        }
        finished = std::move(m_timer);
    }
    // Destroyed on its own I/O thread during its own expiry: no wait.
    finished.reset();
    return false;
}

} // namespace Ostrel3
