/*
 * Turns fuzz input into a security kind, a name and a password, carries them through the
 * application's line writer and back through the loudspeaker's framing, tokenizer and network
 * parser, and compares both ends. checkFieldBytes drives the trip once per lead value; sentAndRead
 * makes it. Failures come back by two routes: a broken line fills the violation text, while a line
 * read well that names no network gives an empty optional, which the caller judges.
 */
#include "WifiLineFuzzCheck.h"

#include "ConsolePaths.h"
#include "WifiNetwork.h"
#include "WifiProvisioning.h"
#include "ostrel3/services/FolderModificationMessages.h"
#include "ostrel3/transport/StringProtocol.h"
#include "ostrel3/wire/CommandLineParser.h"
#include "ostrel3/wire/MachineParser.h"
#include "ostrel3/wire/MessageBuilder.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

using Nestra::WifiProvisioning;

namespace WifiLineFuzz {

namespace {

// The loudspeaker's framing, keeping the UTF-8 text its lines carry.
class LineCollector : public Ostrel3::StringProtocol
{
public:
    LineCollector() { SetKeepsEightBitText(true); }
    void MessageReceived(Ostrel3::ConnectionHandle, bool, const std::string& text) override
    {
        lines.push_back(text);
    }
    // A line taken for binary is dropped here, so it shows up as a count of zero lines.
    void BinaryReceived(Ostrel3::ConnectionHandle, const Ostrel3::ByteVector&) override {}

    std::vector<std::string> lines;
};

// What the loudspeaker reads from the line the application writes for the provisioning text.
std::optional<OmbrelTest::WifiNetwork> sentAndRead(const QByteArray& text, std::string* violation)
{
    Ostrel3::SetValue message;
    message.SetParameter("Path", Nestra::ConsolePaths::WifiProvisioningPath);
    message.SetParameter("Value", text.constData());
    const std::string line = Ostrel3::BuildLine(message, true, Ostrel3::MachineParser()) + "\n";

    LineCollector framing;
    Ostrel3::IOstrelSignals::Packet packet;
    // LineCollector ignores the handle, so an arbitrary non-null value will do.
    packet.connection = reinterpret_cast<Ostrel3::ConnectionHandle>(std::uintptr_t(0x10)); // NOLINT
    packet.reliable = true;
    packet.data.assign(line.begin(), line.end());
    framing.ReceiveMessage(packet);
    // More than one line would mean that a line break in the value got through; none would leave
    // front() below without an element.
    if (framing.lines.size() != 1) {
        *violation = "the provisioning line was framed as " + std::to_string(framing.lines.size()) + " lines";
        return std::nullopt;
    }
    std::vector<std::string> tokens;
    Ostrel3::CommandLineParser().ParseLine(framing.lines.front(), tokens);
    // The count is tested first, so that the indexing stays in range.
    if (tokens.size() != 3 || tokens[0] != "Set" || tokens[1] != Nestra::ConsolePaths::WifiProvisioningPath) {
        *violation = "the provisioning line was read as another message: " + framing.lines.front();
        return std::nullopt;
    }
    return OmbrelTest::WifiNetwork::Parse(tokens[2]);
}

} // namespace

std::string checkFieldBytes(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return std::string();
    }
    const int security = data[0] % 3;
    // A first byte of 200 gives security 2 and a name of 66 bytes; with 31 bytes in all the name
    // takes the remaining 30 and the password is empty.
    const int nameSize = qMin(data[0] / 3, static_cast<int>(size) - 1);
    // Malformed UTF-8, such as a character cut at the split, becomes replacement characters, so
    // the comparisons below use the decoded text and not the raw input.
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), nameSize);
    const QString password = QString::fromUtf8(reinterpret_cast<const char*>(data + 1 + nameSize),
                                               static_cast<int>(size) - 1 - nameSize);

    if (!WifiProvisioning::refusal(name, password).isEmpty()) {
        return std::string();
    }
    // What travels unchanged is refused for WPA2 exactly where the loudspeaker's network client
    // would not join with it.
    const bool refused = !WifiProvisioning::refusal(name, password, security).isEmpty();
    for (const bool lead : {false, true}) {
        std::string violation;
        const std::optional<OmbrelTest::WifiNetwork> network =
            sentAndRead(WifiProvisioning::text(name, password, security, lead), &violation);
        if (!violation.empty()) {
            return violation;
        }
        // Even a refused password must have passed the framing and token checks above; only the
        // network has to be absent.
        if (refused) {
            if (network) {
                return "the application refuses the password \"" + password.toStdString() +
                       "\", which the loudspeaker would join with";
            }
            continue;
        }
        if (!network) {
            return "the loudspeaker read no network from an accepted name and password";
        }
        if (network->name != name.toStdString() || network->passPhrase != password.toStdString()) {
            return "the loudspeaker read the network \"" + network->name + "\" with the password \"" +
                   network->passPhrase + "\", not \"" + name.toStdString() + "\" and \"" +
                   password.toStdString() + "\"";
        }
        if (network->security != WifiProvisioning::securityWord(security).toStdString() ||
            network->lead != lead) {
            return "the loudspeaker read another security word or lead mark: " + network->security;
        }
    }
    return std::string();
}

} // namespace WifiLineFuzz
