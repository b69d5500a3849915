/*
 * Checks that the settings object starts from first-run defaults, stays quiet when a value is
 * written again, and hands its values to a later object through the QSettings store on disk. Each
 * test begins with a cleared store, then compares the getters with the change signals or the raw
 * text of the store file. The password is the exception: the object holds it in memory, while the
 * file must not show it.
 */
#include "AppSettings.h"
#include "QtTestHelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Nestra::AppSettings;

class AppSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A default-constructed QSettings takes its file from these two names, so they must be set
        // before clear() and before a test makes an AppSettings.
        QCoreApplication::setOrganizationName(QStringLiteral("Dorvic"));
        QCoreApplication::setApplicationName(QStringLiteral("Ombrel"));
        QSettings().clear();
    }
};

TEST_F(AppSettingsTest, AFirstRunShowsEveryTourAndKnowsNoNetwork)
{
    AppSettings settings;
    EXPECT_TRUE(settings.ssid().isEmpty());
    EXPECT_TRUE(settings.password().isEmpty());
    EXPECT_EQ(settings.securityType(), 0);
    EXPECT_TRUE(settings.showMixerOnBoarding());
    EXPECT_TRUE(settings.showSpeakerOnBoarding());
    EXPECT_TRUE(settings.showSystemOnBoarding());
    EXPECT_TRUE(settings.showFirmwareWarning());
}

TEST_F(AppSettingsTest, SettingTheCurrentValueWritesAndSignalsNothing)
{
    AppSettings settings;
    QSignalSpy changed(&settings, &AppSettings::showMixerOnBoardingChanged);
    // True and an empty name are the first-run values, so both writes are repeats and the store
    // stays without a single key.
    settings.setShowMixerOnBoarding(true);
    settings.setSsid(QString());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(QSettings().allKeys().isEmpty());

    settings.setShowMixerOnBoarding(false);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FALSE(changed.at(0).at(0).toBool());
}

TEST_F(AppSettingsTest, ValuesSurviveARestart)
{
    {
        AppSettings settings;
        settings.setSsid(QStringLiteral("Hall"));
        settings.setPassword(QStringLiteral("secret phrase"));
        settings.setSecurityType(2);
        settings.setShowMixerOnBoarding(false);
        settings.setShowFirmwareWarning(false);
    }
    const QString storeFile = QSettings().fileName();
    EXPECT_TRUE(storeFile.endsWith(QStringLiteral("/Dorvic/Ombrel.conf"))) << storeFile.toStdString();
    QFile file(storeFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    for (const char* expected :
         {"SSID=Hall", "SECURITYKEY=2", "MIXONBOARDING=false", "SPKFIRMWARNING=false"}) {
        EXPECT_TRUE(text.contains(expected)) << expected;
    }
    // The store holds the pass phrase: no other account reads it.
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());

    // The pass phrase has one home, the Wi-Fi store: it is held for the run only.
    EXPECT_FALSE(text.contains("secret phrase"));

    // A new object has only the store to read, so it stands for the next run. The two flags not
    // written above keep their default of true.
    AppSettings restarted;
    EXPECT_EQ(restarted.ssid(), QStringLiteral("Hall"));
    EXPECT_TRUE(restarted.password().isEmpty());
    EXPECT_EQ(restarted.securityType(), 2);
    EXPECT_FALSE(restarted.showMixerOnBoarding());
    EXPECT_TRUE(restarted.showSpeakerOnBoarding());
    EXPECT_TRUE(restarted.showSystemOnBoarding());
    EXPECT_FALSE(restarted.showFirmwareWarning());
}

// A pass phrase an earlier version kept in this store is blanked there on reading and held for
// the run, for the entry point to move it into the Wi-Fi store.
TEST_F(AppSettingsTest, APassPhraseLeftByAnEarlierVersionIsTakenOutOfTheStore)
{
    QSettings().setValue(AppSettings::PasswordKey, QStringLiteral("old secret"));
    // Puts the value on disk first, so that its absence from the file later on shows it was taken
    // out.
    QSettings().sync();
    AppSettings settings;
    EXPECT_EQ(settings.password(), QStringLiteral("old secret"));
    QFile file(QSettings().fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("old secret"));

    QSignalSpy changed(&settings, &AppSettings::passwordChanged);
    settings.setPassword(QStringLiteral("new"));
    settings.setPassword(QStringLiteral("new"));
    EXPECT_EQ(changed.count(), 1);
    // Another object reads the store afresh and finds no password, so the write above stayed in
    // memory.
    EXPECT_EQ(AppSettings().password(), QString());
}

} // namespace
