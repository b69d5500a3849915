/*
 * Checks mixer discovery at three levels: how one reply datagram is parsed, which interfaces and
 * broadcast addresses are chosen for probing, and whole discovery cycles over real UDP sockets on
 * loopback. The first two call static functions with literal data and need no network. The cycle
 * tests share a fixture that plays the mixer: it binds two sockets, redirects the discovery
 * addresses and ports to them, and answers probes while the test waits. The last test instead
 * emits a device map by hand and checks that the shared device list passes it on.
 */
#include "Model/mixer/Network.h"
#include "Model/mixer/DiscoveredDeviceListModel.h"
#include "Model/mixer/InterfaceProbeTargets.h"
#include "QtTestHelpers.h"
#include "common/NetworkTargets.h"

#include <gtest/gtest.h>

#include <QNetworkDatagram>
#include <QUdpSocket>

using namespace Nestra;
using OmbrelTest::waitFor;

TEST(NetworkTest, RepliesNameAMixerOnlyWithAnExactModelToken)
{
    // The expected model and serial are those left in the DeviceInfo even when the reply is
    // rejected: "RIVOB" gives false for its case, yet both strings are still filled in. A value
    // that is not a string, such as the serial 7, reads as empty and does not by itself reject the
    // mixer.
    const struct
    {
        const char* reply;
        bool mixer;
        const char* model;
        const char* serial;
    } cases[] = {
        {R"({"model":"rivob"})", true, "rivob", ""},
        {R"({"model":"rivoc","serial":"S-17","other":1})", true, "rivoc", "S-17"},
        {R"({"model":"rivoa","serial":7})", true, "rivoa", ""},
        {R"({"model":"RIVOB","serial":"S"})", false, "RIVOB", "S"},
        {R"({"model":5,"serial":"S"})", false, "", "S"},
        {R"({"model":"rivob "})", false, "rivob ", ""},
        {R"(["rivob"])", false, "", ""},
        {"rivob", false, "", ""},
        {"", false, "", ""},
    };
    for (const auto& c : cases) {
        // A fresh DeviceInfo for each row, so a field left unset by the parser shows as empty
        // instead of keeping the previous row's value.
        DeviceInfo info;
        info.ipAddress = QStringLiteral("10.0.0.9");
        EXPECT_EQ(Network::parseDatagram(QString::fromUtf8(c.reply), info), c.mixer) << c.reply;
        EXPECT_EQ(info.modelName, QString::fromUtf8(c.model)) << c.reply;
        EXPECT_EQ(info.serialNumber, QString::fromUtf8(c.serial)) << c.reply;
        // The address comes from the caller; parsing must leave it alone whether or not the reply
        // names a mixer.
        EXPECT_EQ(info.ipAddress, QStringLiteral("10.0.0.9"));
    }
}

TEST(NetworkTest, ProbesGoToEachBroadcastAddressOfUsableInterfacesOnce)
{
    using Interface = InterfaceProbeTargets::Interface;
    // Sets the name and leaves the other fields at their defaults. The eth0 and wlan0 cases rely
    // on these defaults describing a usable interface.
    const auto named = [](const QString& name) {
        Interface interface;
        interface.name = name;
        return interface;
    };
    const QHostAddress lan(QStringLiteral("192.168.1.20"));
    const QHostAddress lanSecond(QStringLiteral("192.168.1.21"));
    const QHostAddress lanBroadcast(QStringLiteral("192.168.1.255"));
    const QHostAddress wifi(QStringLiteral("10.0.0.5"));
    const QHostAddress wifiBroadcast(QStringLiteral("10.0.0.255"));
    const QHostAddress v6(QStringLiteral("fe80::1"));

    Interface eth = named(QStringLiteral("eth0"));
    // The IPv6 entry comes first and has no broadcast address, so it must be passed over without
    // ending the search through this interface's other addresses.
    eth.addresses = {{v6, QHostAddress()}, {lan, lanBroadcast}, {lanSecond, lanBroadcast}};
    Interface bridge = named(QStringLiteral("br0")); // the same subnet on a second interface
    bridge.addresses = {{QHostAddress(QStringLiteral("192.168.1.22")), lanBroadcast}};
    Interface loopback = named(QStringLiteral("lo"));
    loopback.loopback = true;
    loopback.addresses = {{QHostAddress::LocalHost, QHostAddress()}};
    Interface tunnel = named(QStringLiteral("tun0"));
    // The tunnel has a valid broadcast address, so the point-to-point flag alone has to rule it
    // out. The same holds for eth1 below and its up flag.
    tunnel.pointToPoint = true;
    tunnel.addresses = {
        {QHostAddress(QStringLiteral("10.8.0.2")), QHostAddress(QStringLiteral("10.8.0.255"))}};
    Interface down = named(QStringLiteral("eth1"));
    down.up = false;
    down.addresses = {
        {QHostAddress(QStringLiteral("172.16.0.2")), QHostAddress(QStringLiteral("172.16.0.255"))}};
    Interface v6Only = named(QStringLiteral("eth2"));
    v6Only.addresses = {{v6, QHostAddress()}};
    Interface wlan = named(QStringLiteral("wlan0"));
    wlan.addresses = {{wifi, wifiBroadcast}};

    const QList<IMixerProbeTargets::Target> targets =
        InterfaceProbeTargets::select({eth, bridge, loopback, tunnel, down, v6Only, wlan});
    ASSERT_EQ(targets.size(), 2);
    EXPECT_EQ(targets.at(0).localAddress, lan);
    EXPECT_EQ(targets.at(0).broadcastAddress, lanBroadcast);
    EXPECT_EQ(targets.at(0).interfaceName, QStringLiteral("eth0"));
    EXPECT_EQ(targets.at(1).localAddress, wifi);
    EXPECT_EQ(targets.at(1).broadcastAddress, wifiBroadcast);
}

// A mixer on loopback that answers the first probe.
class DiscoveryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Port 0 lets the system pick free ports. Both sockets must be bound before their port
        // numbers are read for the override below.
        for (QUdpSocket* socket : {&helloPort, &discoPort}) {
            ASSERT_TRUE(socket->bind(QHostAddress(QHostAddress::LocalHost), 0));
        }
        using namespace Ombrel;
        NetworkTargets::setOverride(NetworkTarget::MixerDiscoveryAddresses, "127.0.0.1");
        NetworkTargets::setOverride(NetworkTarget::MixerDiscoveryPorts,
                                    std::to_string(helloPort.localPort()) + "," +
                                        std::to_string(discoPort.localPort()));
        for (QUdpSocket* socket : {&helloPort, &discoPort}) {
            QObject::connect(socket, &QUdpSocket::readyRead, socket, [this, socket] {
                // Drains the queue, since one readyRead may stand for several datagrams and unread
                // ones could hold back the next signal.
                while (socket->hasPendingDatagrams()) {
                    const QNetworkDatagram probe = socket->receiveDatagram();
                    probes.append(probe.data());
                    // Both ports record what they receive, but only this one answers, to the
                    // address and port the probe came from.
                    if (socket == &helloPort) {
                        socket->writeDatagram(reply, probe.senderAddress(), quint16(probe.senderPort()));
                    }
                }
            });
        }
    }
    void TearDown() override { Ombrel::NetworkTargets::clearOverrides(); }

    QUdpSocket helloPort;
    QUdpSocket discoPort;
    // The reply carries a NUL and broken JSON after the valid object, so parsing the whole
    // datagram would fail. Starting from a QByteArray makes + append the NUL; on a bare literal it
    // would be pointer arithmetic.
    QByteArray reply = QByteArray("{\"model\":\"rivob\",\"serial\":\"S7\"}") + '\0' + "{broken";
    QList<QByteArray> probes;
};

TEST_F(DiscoveryTest, EachCycleReportsTheMixersThatAnsweredTheLastOne)
{
    Network network(std::make_unique<InterfaceProbeTargets>(), 150);
    QList<QMap<QString, DeviceInfo>> maps;
    QObject::connect(&network, &Network::deviceList,
                     [&](const QMap<QString, DeviceInfo>& devices) { maps.append(devices); });

    // The first map is sent before any answer can have arrived, so the second is the earliest that
    // can hold the mixer.
    ASSERT_TRUE(waitFor([&] { return maps.size() >= 2; }));
    EXPECT_TRUE(maps.at(0).isEmpty()); // no probe had gone out yet
    ASSERT_EQ(maps.at(1).size(), 1);
    const DeviceInfo mixer = maps.at(1).value(QStringLiteral("127.0.0.1"));
    EXPECT_EQ(mixer.ipAddress, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(mixer.modelName, QStringLiteral("rivob"));
    EXPECT_EQ(mixer.serialNumber, QStringLiteral("S7")); // read up to the NUL byte
    EXPECT_TRUE(probes.contains("hellorivo-v1!"));
    EXPECT_TRUE(probes.contains("disco^IP^classname"));

    // A mixer that stops answering is missing from the next map.
    reply = "{}";
    // The fixture still answers, but "{}" has no model and so names no mixer. The third map may
    // still hold an answer sent before the change, so the fourth is the one checked.
    ASSERT_TRUE(waitFor([&] { return maps.size() >= 4; }));
    EXPECT_TRUE(maps.at(3).isEmpty());
}

TEST_F(DiscoveryTest, TheDiscoveredDeviceListRelaysEveryMap)
{
    DiscoveredDeviceListModel* list = DiscoveredDeviceListModel::instance(nullptr);
    ASSERT_NE(list->network(), nullptr);
    QList<QMap<QString, DeviceInfo>> relayed;
    // The list lives on after this test and its network keeps discovering: the connection
    // ends with the test so that no later discovery writes into this test's finished frame.
    QObject receiver;
    QObject::connect(list, &DiscoveredDeviceListModel::deviceList, &receiver,
                     [&](const QMap<QString, DeviceInfo>& devices) { relayed.append(devices); });
    QMap<QString, DeviceInfo> devices;
    devices.insert(QStringLiteral("10.0.0.2"),
                   {QStringLiteral("10.0.0.2"), QStringLiteral("rivoa"), QString()});
    // Emitting the network's own signal by hand stands in for a finished cycle. The count is
    // checked right after it without waiting, so the relay has to happen within the emit.
    emit list->network()->deviceList(devices);
    ASSERT_EQ(relayed.size(), 1);
    EXPECT_EQ(relayed.at(0).value(QStringLiteral("10.0.0.2")).modelName, QStringLiteral("rivoa"));
}
