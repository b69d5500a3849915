#include "StreamBytes.h"

#include "sarn/core/ObjectSecurity.h"
#include "sarn/core/ObjectSecurityUserInstance.h"
#include "sarn/core/SecurityManager.h"
#include "sarn/core/SecuritySettings.h"

#include "FailureText.h"
#include <gtest/gtest.h>

#include <cstdlib>

using namespace Sarn;
using namespace SarnTest;

TEST(SecurityManager, TheAdministratorLogsInWithTheBuiltInPasswordOnly)
{
    SecurityManager users;
    EXPECT_EQ(users.findUser("administrator"), 1);
    EXPECT_EQ(users.login("administrator", "quelbrintovax").getUserId(), 1);
    EXPECT_EQ(users.login("administrator", "quelbrintova").getUserId(), 0);
    EXPECT_EQ(failureOf([&] { users.login("Administrator", "quelbrintovax"); }),
              "User not found : Administrator");
    EXPECT_EQ(failureOf([&] { users.findUser(static_cast<unsigned short>(9)); }), "User not found");
}

TEST(SecurityManager, TheAdministratorPasswordComesFromItsSetting)
{
    SecuritySettings::setAdministratorPassword("another phrase");
    SecurityManager changed;
    SecuritySettings::clearAdministratorPassword();
    EXPECT_EQ(changed.login("administrator", "quelbrintovax").getUserId(), 0);
    EXPECT_EQ(changed.login("administrator", "another phrase").getUserId(), 1);

    ::setenv(SecuritySettings::ADMINISTRATOR_PASSWORD_VARIABLE, "from the environment", 1);
    SecurityManager fromEnvironment;
    ::unsetenv(SecuritySettings::ADMINISTRATOR_PASSWORD_VARIABLE);
    EXPECT_EQ(fromEnvironment.login("administrator", "from the environment").getUserId(), 1);

    EXPECT_EQ(SecurityManager().login("administrator", "quelbrintovax").getUserId(), 1);
}

TEST(SecurityManager, SessionsAreCountedAgainstTheUsersMaximum)
{
    SecurityManager users;
    users.addUser(User("guest", "pw", 1));
    const unsigned short guest = users.findUser("guest");
    EXPECT_EQ(guest, 2);

    const Session first = users.login("guest", "pw");
    EXPECT_EQ(first.getUserId(), guest);
    EXPECT_EQ(users.login("guest", "pw").getUserId(), 0);
    users.logout(first);
    EXPECT_EQ(users.login("guest", "pw").getUserId(), guest);

    users.deleteUser(guest);
    EXPECT_EQ(failureOf([&] { users.logout(first); }), "User not found");
}

TEST(SecurityManager, NewUsersTakeOneMoreThanTheLargestId)
{
    SecurityManager users;
    users.addUser(User("a", "", 1));
    users.addUser(User("b", "", 1));
    EXPECT_EQ(users.findUser("b"), 3);
    users.deleteUser(3);
    users.addUser(User("c", "", 1));
    EXPECT_EQ(users.findUser("c"), 3);
    users.deleteUser(2);
    users.addUser(User("d", "", 1));
    EXPECT_EQ(users.findUser("d"), 4);

    users.deleteUser(1);
    EXPECT_EQ(users.findUser("administrator"), 1);
}

TEST(SecurityManager, NewUserIdsNeverWrapOntoExistingUsers)
{
    SecurityManager users;
    for (unsigned id = 2; id <= 65535; ++id) {
        users.addUser(User("u", "", 1));
    }
    users.deleteUser(7);
    users.addUser(User("late", "", 1));
    EXPECT_EQ(users.findUser("late"), 7);
    EXPECT_EQ(failureOf([&] { users.addUser(User("none", "", 1)); }), "No free user id");
    EXPECT_EQ(users.findUser(1).getName(), "administrator");
    EXPECT_EQ(failureOf([&] { users.findUser(0); }), "User not found");
}

TEST(ObjectSecurity, AnswersWithTheObjectBitsAndThePerSVBits)
{
    ObjectSecurity security;
    EXPECT_EQ(security.getUserPermissions(0, 0x1), 0u);
    EXPECT_EQ(security.getUserPermissions(1, 0x20000), 0x20000u);
    EXPECT_EQ(security.getUserPermissions(7, 0x1), 0u);

    security.setUserPermissions(2, 0x1);
    security.setSVUserPermissions(2, 5, 0x20000);
    const struct
    {
        unsigned short sv;
        unsigned mask;
        unsigned expected;
    } cases[] = {
        {5, 0x30000, 0x20000},
        // Asked again with another mask, the cached answer keeps the object bit.
        {5, 0x1, 0x1},
        {5, 0x20000, 0x20000},
        {6, 0x20000, 0},
        {5, 0x30001, 0x20001},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(security.getSVUserPermissions(2, c.sv, c.mask), c.expected) << c.sv << " " << c.mask;
    }

    security.setUserPermissions(2, 0x30001);
    EXPECT_EQ(security.getSVUserPermissions(2, 5, 0x30000), 0x30000u);
}

TEST(ObjectSecurity, ModifiesAndDeletesUsersEntries)
{
    ObjectSecurity security;
    security.modifySVUserPermissions(2, 9, 0x3, 0x1);
    EXPECT_EQ(security.getSVUserPermissions(2, 9, 0xFF), 0x3u);
    security.setSVUserPermissions(2, 8, 0x4);
    security.modifySVUserPermissions(2, 8, 0x3, 0x1);
    EXPECT_EQ(security.getSVUserPermissions(2, 8, 0xFF), 0x6u);
    security.modifyUserPermissions(3, 0x11, 0x10);
    security.setSVUserPermissions(3, 8, 0x40);

    security.deleteUser(2);
    EXPECT_EQ(security.getSVUserPermissions(2, 8, 0xFF), 0u);
    EXPECT_EQ(security.getSVUserPermissions(3, 8, 0xFF), 0x41u);
}

TEST(ObjectSecurity, StreamsItsTablesAndReadsThemBack)
{
    ObjectSecurity security;
    security.setUserPermissions(3, 0x10001);
    security.setSVUserPermissions(2, 5, 0x20000);
    EXPECT_EQ(written([&](OstStream& s) { security.serialize(s); }),
              "00 00 00 04 00 00 00 00 FF FF FF FF 00 00 00 00 00 01 00 01 "
              "00 00 00 01 00 05 00 02 00 02 00 00");

    OstMemoryStream stream;
    security.serialize(stream);
    ObjectSecurity read;
    read.setUserPermissions(9, 0xFF);
    read.deserialize(stream);
    EXPECT_EQ(read.getUserPermissions(9, 0xFF), 0u);
    EXPECT_EQ(read.getUserPermissions(3, 0xFFFFFFFF), 0x10001u);
    EXPECT_EQ(read.getSVUserPermissions(2, 5, 0x30000), 0x20000u);

    // A count that the stream cannot hold fails before anything changes.
    OstMemoryStream lying;
    fill(lying, hex("00 00 10 00"));
    EXPECT_THROW(read.deserialize(lying), OstStreamReadException);
    EXPECT_EQ(read.getUserPermissions(3, 0xFFFFFFFF), 0x10001u);
}

TEST(ObjectSecurityUserInstance, ANewEntryGrantsNothingAndStreamsItsKeys)
{
    ObjectSecurityUserInstance instance;
    EXPECT_EQ(instance.objectPermissions, 0u);
    instance.svPermissions[OstValueKey(7u)] = 0x10000;
    instance.svPermissions[OstValueKey(OstString("Gain"))] = 0x20000;

    OstMemoryStream stream;
    stream << instance;
    ObjectSecurityUserInstance read;
    stream >> read;
    EXPECT_EQ(read, instance);
}
