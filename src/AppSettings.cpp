#include "AppSettings.h"

#include "PrivateSettingsFile.h"
#include "SettingsStoreReader.h"

namespace Nestra {

const QString AppSettings::SsidKey = QStringLiteral("SSID");
const QString AppSettings::PasswordKey = QStringLiteral("PASSWORD");
const QString AppSettings::SecurityKey = QStringLiteral("SECURITYKEY");
const QString AppSettings::MixerOnBoardingKey = QStringLiteral("MIXONBOARDING");
const QString AppSettings::SpeakerOnBoardingKey = QStringLiteral("SPKONBOARDING");
const QString AppSettings::SystemOnBoardingKey = QStringLiteral("SYSTEMONBOARDING");
const QString AppSettings::FirmwareWarningKey = QStringLiteral("SPKFIRMWARNING");

AppSettings::AppSettings(QObject* parent)
    : QObject(parent)
    , m_ssid(read(SsidKey, QString()).toString())
    , m_password(read(PasswordKey, QString()).toString())
    , m_securityType(read(SecurityKey, 0).toInt())
    , m_showMixerOnBoarding(read(MixerOnBoardingKey, true).toBool())
    , m_showSpeakerOnBoarding(read(SpeakerOnBoardingKey, true).toBool())
    , m_showSystemOnBoarding(read(SystemOnBoardingKey, true).toBool())
    , m_showFirmwareWarning(read(FirmwareWarningKey, true).toBool())
    , m_settingsError(PrivateSettingsFile::damage(PrivateSettingsFile::applicationStore()))
{
    // Earlier versions kept a second copy of the pass phrase here; it is blanked, and the value
    // stays for this run only, for the entry point to carry over to the Wi-Fi store.
    // Damage found in the store at start stays reported even when blanking it succeeds.
    if (!m_password.isEmpty()) {
        const QString damage = m_settingsError;
        if (write(PasswordKey, QString()) && !damage.isEmpty()) {
            m_settingsError = damage;
        }
    }
}

QVariant AppSettings::read(const QString& key, const QVariant& defaultValue)
{
    return SettingsStoreReader().value(key, defaultValue);
}

bool AppSettings::write(const QString& key, const QVariant& value)
{
    // The store holds the Wi-Fi pass phrase.
    PrivateSettingsFile store(PrivateSettingsFile::applicationStore());
    store.setValue(key, value);
    const bool saved = store.commit();
    setSettingsError(store.errorString());
    return saved;
}

void AppSettings::setSettingsError(const QString& error)
{
    if (!error.isEmpty() || error != m_settingsError) {
        m_settingsError = error;
        emit settingsErrorChanged();
    }
}

template <typename T, typename Signal>
void AppSettings::store(T& field, const T& value, const QString& key, Signal changed)
{
    if (field == value) {
        return;
    }
    if (!write(key, QVariant::fromValue(value))) {
        return;
    }
    field = value;
    emit(this->*changed)(value);
}

void AppSettings::setSsid(const QString& ssid)
{
    store(m_ssid, ssid, SsidKey, &AppSettings::ssidChanged);
}

void AppSettings::setPassword(const QString& password)
{
    if (m_password == password) {
        return;
    }
    m_password = password;
    emit passwordChanged(password);
}

void AppSettings::setSecurityType(int securityType)
{
    store(m_securityType, securityType, SecurityKey, &AppSettings::securityTypeChanged);
}

void AppSettings::setShowMixerOnBoarding(bool show)
{
    store(m_showMixerOnBoarding, show, MixerOnBoardingKey, &AppSettings::showMixerOnBoardingChanged);
}

void AppSettings::setShowSpeakerOnBoarding(bool show)
{
    store(m_showSpeakerOnBoarding, show, SpeakerOnBoardingKey, &AppSettings::showSpeakerOnBoardingChanged);
}

void AppSettings::setShowSystemOnBoarding(bool show)
{
    store(m_showSystemOnBoarding, show, SystemOnBoardingKey, &AppSettings::showSystemOnBoardingChanged);
}

void AppSettings::setShowFirmwareWarning(bool show)
{
    store(m_showFirmwareWarning, show, FirmwareWarningKey, &AppSettings::showFirmwareWarningChanged);
}

} // namespace Nestra
