/*
 * Sets identifiers on a receiver and counts its change signals with spies.
 */
#include "NotificationReceiver.h"
#include "QtTestHelpers.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(NotificationReceiverTest, SignalsOnlyChangedIdentifiers)
{
    NotificationReceiver receiver;
    QSignalSpy sender(&receiver, &NotificationReceiver::gcmSenderIdChanged);
    QSignalSpy registration(&receiver, &NotificationReceiver::gcmRegistrationIdChanged);
    QSignalSpy registered(&receiver, &NotificationReceiver::gcmDeviceRegistered);

    // The spies are attached before this call, so a sender signal from init would also break the
    // count of one below.
    receiver.init();
    receiver.setGcmSenderId(QStringLiteral("4711"));
    receiver.setGcmSenderId(QStringLiteral("4711"));
    receiver.setGcmRegistrationId(QStringLiteral("r1"));

    ASSERT_EQ(sender.count(), 1);
    EXPECT_EQ(sender.at(0).at(0).toString(), QStringLiteral("4711"));
    EXPECT_EQ(registration.count(), 1);
    // Storing a registration identifier does not by itself announce the device as registered.
    EXPECT_EQ(registered.count(), 0);
    EXPECT_EQ(receiver.gcmSenderId(), QStringLiteral("4711"));
}

} // namespace
