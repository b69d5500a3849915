// The system information's device views and the offline devices it makes for product models,
// with the shipped definitions loaded as at start-up.

#include "LoudspeakerDeviceFixture.h"

#include "Model/loudspeakers/TraveskDevice.h"
#include "Model/parameters/DeviceSV.h"
#include "QmlRegistration.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <deque>

using namespace Nestra;

namespace {

class SystemInformation : public LoudspeakerDeviceFixture
{
protected:
    // The random draws come from the list, in order (then 1, 2, 3 ...).
    void Draws(std::deque<unsigned> draws)
    {
        m_information->setRandomSource([draws, next = 1000u]() mutable {
            if (draws.empty()) {
                return next++;
            }
            const unsigned draw = draws.front();
            draws.pop_front();
            return draw;
        });
    }

    int ViewCount()
    {
        QQmlListProperty<TraveskDevice> list = m_information->devices();
        return list.count(&list);
    }
};

} // namespace

TEST_F(SystemInformation, AnOfflineDeviceIsBuiltFromTheModelsDesignAndEnteredWithFreeAddresses)
{
    Draws({7, 7, 65536 + 9});
    std::unique_ptr<Sarn::Device> first = m_information->createOfflineDevice("Left", "TarnF1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getNode().getNodeAddress(), 7);
    EXPECT_EQ(first->getDeviceId(), 7u);
    EXPECT_EQ(first->getName(), "Left");
    // Built from the model's configuration: the full-range design has a gain and a crossover.
    EXPECT_NO_THROW(SV(*first, LoudspeakerPaths::Gain));
    EXPECT_NO_THROW(SV(*first, "\\\\Node\\Crossover\\SV\\Bypass"));

    // Taken addresses and ids, and 0 (the builder's own counter), are drawn again; the draws
    // are taken modulo 65536.
    Draws({7, 0, 11, 7, 0, 12});
    QSignalSpy changed(m_information.get(), &TraveskInformation::devicesChanged);
    std::unique_ptr<Sarn::Device> second = m_information->createOfflineDevice("", "TarnS1");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getNode().getNodeAddress(), 11);
    EXPECT_EQ(second->getDeviceId(), 12u);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_THROW(SV(*second, "\\\\Node\\Crossover\\SV\\Bypass"), std::runtime_error) << "a subwoofer";

    // Both are known now; an unnamed device's view is named after its model.
    EXPECT_EQ(m_information->findByNodeAddress(7), first.get());
    EXPECT_EQ(m_information->findByDeviceId(12), second.get());
    EXPECT_EQ(m_information->viewOf(first.get())->name(), "Left");
    EXPECT_EQ(m_information->viewOf(second.get())->name(), "TarnS1");
    EXPECT_EQ(ViewCount(), 2);

    m_information->removeDevice(first.get());
    m_information->removeDevice(second.get());

    // Nothing can be built without the device builder.
    TraveskInformation bare;
    EXPECT_EQ(bare.createOfflineDevice("Left", "TarnF1"), nullptr);
}

TEST_F(SystemInformation, DevicesAreKnownByNodeAddressOnceAndForgottenWithoutTheirViewsReachingThem)
{
    EXPECT_EQ(m_information->findByNodeAddress(0), nullptr);
    EXPECT_EQ(m_information->findByDeviceId(1), nullptr);

    std::unique_ptr<Sarn::Device> twin = m_builder->CreateNewDevice(
        m_device->getNode().getNodeAddress(), Sarn::OstString("Twin"), Sarn::OstString("My Velk TarnF1"));
    QSignalSpy changed(m_information.get(), &TraveskInformation::devicesChanged);
    m_information->addDevice(nullptr, "none");
    m_information->addDevice(m_device.get(), "");
    m_information->addDevice(twin.get(), "Twin"); // the same node address: the first view stays
    m_information->addDevice(m_device.get(), "");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(ViewCount(), 1);
    EXPECT_EQ(m_information->viewOf(twin.get()), nullptr);
    EXPECT_EQ(m_information->findByDeviceId(m_device->getDeviceId()), m_device.get());

    // The view the screens may still hold lets go of the device: a value written through it
    // cannot reach a device that is about to go.
    QPointer<TraveskDevice> view = m_information->viewOf(m_device.get());
    ASSERT_FALSE(view.isNull());
    m_information->removeDevice(m_device.get());
    m_information->removeDevice(m_device.get());
    EXPECT_EQ(changed.count(), 1) << "removing announces nothing";
    EXPECT_EQ(ViewCount(), 0);
    EXPECT_EQ(m_information->findByNodeAddress(m_device->getNode().getNodeAddress()), nullptr);
    ASSERT_FALSE(view.isNull()) << "the view lives as long as the system information";
    EXPECT_EQ(view->device(), nullptr);
    for (DeviceSV* proxy : view->propertyList()) {
        EXPECT_FALSE(proxy->hasSV()) << proxy->pathText().toStdString();
    }
}

TEST_F(SystemInformation, AViewHasAProxyForEveryStateVariableOfItsDevice)
{
    m_information->addDevice(m_device.get(), "");
    TraveskDevice* view = m_information->viewOf(m_device.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->id(), QString::number(m_device->getDeviceId()));
    EXPECT_EQ(view->name(), "Test") << "the device's own name";

    // The proxies are made when first listed, not with the view.
    EXPECT_TRUE(view->findChildren<DeviceSV*>().isEmpty());
    std::map<QString, DeviceSV*> byPath;
    for (DeviceSV* proxy : view->propertyList()) {
        EXPECT_TRUE(byPath.emplace(proxy->pathText(), proxy).second) << proxy->pathText().toStdString();
        EXPECT_EQ(proxy->parent(), view);
        EXPECT_EQ(proxy->device(), m_device.get());
    }
    EXPECT_EQ(view->findChildren<DeviceSV*>().size(), view->propertyList().size()) << "made once";
    ASSERT_TRUE(byPath.count(QString::fromStdString(LoudspeakerPaths::Gain)));
    DeviceSV* gain = byPath.at(QString::fromStdString(LoudspeakerPaths::Gain));
    EXPECT_EQ(gain->name(), "Channel_1_Gain");
    EXPECT_TRUE(gain->hasSV());

    // A value written through the view reaches the device (offline: nothing is connected).
    view->changePropertyValue(gain, QStringLiteral("-6"));
    EXPECT_DOUBLE_EQ(Units(*m_device, LoudspeakerPaths::Gain), -6);
    view->changePropertyValue(nullptr, QStringLiteral("-3"));

    m_information->removeDevice(m_device.get());
}

TEST(TraveskDevice, WithoutADeviceAndIgnoredNames)
{
    const TraveskDevice empty;
    EXPECT_EQ(empty.id(), "<id>");
    EXPECT_EQ(empty.name(), "");
    EXPECT_TRUE(empty.propertyList().isEmpty());
    const TraveskDevice named(nullptr, "TarnF2");
    EXPECT_EQ(named.name(), "TarnF2");

    for (const char* name : {"reading", "active", "identifier", "connectedToBackend", "busy"}) {
        EXPECT_TRUE(TraveskDevice::ignoreProperty(QLatin1String(name))) << name;
    }
    for (const char* name : {"Busy", "Reading", "busy ", "", "Channel_1_Gain"}) {
        EXPECT_FALSE(TraveskDevice::ignoreProperty(QLatin1String(name))) << name;
    }
}

TEST_F(SystemInformation, ModelNamesNameTheirConfigurationsLetterCaseMattering)
{
    const std::pair<const char*, const char*> names[] = {
        {"TarnF1", "My Velk TarnF1"}, {"TarnF2", "My Velk TarnF2"}, {"TarnF3", "My Velk TarnF3"},
        {"TarnF4", "My Velk TarnF4"}, {"TarnS1", "My Velk TarnS1"}, {"TarnS2", "My Velk TarnS2"},
        {"tarnf1", "tarnf1"},         {"TarnX9", "TarnX9"},         {"", ""},
    };
    for (const auto& [model, configuration] : names) {
        EXPECT_EQ(TraveskInformation::ConvertToTraveskModelName(model), configuration) << model;
    }

    // A connecting loudspeaker's device is built from its model's configuration.
    std::unique_ptr<Sarn::Device> device =
        m_builder->CreateNewDevice(0, Sarn::OstString("Bare"), Sarn::OstString("no such configuration"));
    ASSERT_NE(device, nullptr);
    EXPECT_ANY_THROW(SV(*device, LoudspeakerPaths::Gain));
    m_information->SetupDevice(*device, TraveskInformation::ConvertToTraveskModelName("TarnF3"));
    EXPECT_NO_THROW(SV(*device, LoudspeakerPaths::Gain));
}

// What the screens read: the views, their names and ids and their proxies, and a value written
// through a view.
TEST_F(SystemInformation, TheScreensReachTheViewsAndTheirProxies)
{
    m_information->addDevice(m_device.get(), "");
    registerQmlTypes(); // as at start-up: the lists' types are known to the engine
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("traveskInfo"), m_information.get());
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml 2.0
        QtObject {
            property int count: traveskInfo.devices.length
            property string name: traveskInfo.devices[0].name
            property string deviceId: traveskInfo.devices[0].id
            property int proxies: traveskInfo.devices[0].properties.length
            function setGain(text) {
                var view = traveskInfo.devices[0];
                for (var i = 0; i < view.properties.length; ++i) {
                    if (view.properties[i].name === "Channel_1_Gain") {
                        view.changePropertyValue(view.properties[i], text);
                        return true;
                    }
                }
                return false;
            }
        }
    )",
                      QUrl());
    std::unique_ptr<QObject> screen(component.create());
    ASSERT_NE(screen, nullptr) << component.errorString().toStdString();
    const TraveskDevice* view = m_information->viewOf(m_device.get());
    EXPECT_EQ(screen->property("count").toInt(), 1);
    EXPECT_EQ(screen->property("name").toString(), "Test");
    EXPECT_EQ(screen->property("deviceId").toString(), view->id());
    EXPECT_EQ(screen->property("proxies").toInt(), view->propertyList().size());

    QVariant found;
    ASSERT_TRUE(QMetaObject::invokeMethod(screen.get(), "setGain", Q_RETURN_ARG(QVariant, found),
                                          Q_ARG(QVariant, QStringLiteral("-9"))));
    EXPECT_TRUE(found.toBool());
    EXPECT_DOUBLE_EQ(Units(*m_device, LoudspeakerPaths::Gain), -9);

    screen.reset();
    m_information->removeDevice(m_device.get());
}
