#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace Nestra {

// The user's own preferences that survive a restart: the Wi-Fi network last entered for the
// loudspeakers and whether the onboarding tours and the loudspeaker firmware warning are still
// to be shown. They live at the top level of the application's settings store (the one the
// organisation and application names select); each read and write opens the store afresh.
//
// The Wi-Fi pass phrase is not stored here: it lives only in the loudspeaker store's "WAP"
// group (ApplicationState::writeWapSettings); `password` holds it for the run, filled at
// start-up from there. A pass phrase that an earlier version stored here under "PASSWORD" is
// blanked in the store when the settings are read and kept for the run.
//
// The store is kept readable by the user alone. A value the store did not take (a full or
// read-only disk) is neither kept nor announced: the property keeps its old value and
// settingsError names the file and the reason, for the screens to show.
class AppSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ssid READ ssid WRITE setSsid NOTIFY ssidChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(int securityType READ securityType WRITE setSecurityType NOTIFY securityTypeChanged)
    Q_PROPERTY(bool showMixerOnBoarding READ showMixerOnBoarding WRITE setShowMixerOnBoarding NOTIFY
                   showMixerOnBoardingChanged)
    Q_PROPERTY(bool showSpeakerOnBoarding READ showSpeakerOnBoarding WRITE setShowSpeakerOnBoarding NOTIFY
                   showSpeakerOnBoardingChanged)
    Q_PROPERTY(bool showSystemOnBoarding READ showSystemOnBoarding WRITE setShowSystemOnBoarding NOTIFY
                   showSystemOnBoardingChanged)
    Q_PROPERTY(bool showFirmwareWarning READ showFirmwareWarning WRITE setShowFirmwareWarning NOTIFY
                   showFirmwareWarningChanged)
    Q_PROPERTY(QString settingsError READ settingsError NOTIFY settingsErrorChanged)

public:
    // The keys in the application's settings store.
    static const QString SsidKey;              // "SSID"
    static const QString PasswordKey;          // "PASSWORD" (only blanked)
    static const QString SecurityKey;          // "SECURITYKEY"
    static const QString MixerOnBoardingKey;   // "MIXONBOARDING"
    static const QString SpeakerOnBoardingKey; // "SPKONBOARDING"
    static const QString SystemOnBoardingKey;  // "SYSTEMONBOARDING"
    static const QString FirmwareWarningKey;   // "SPKFIRMWARNING"

    // Reads every key; a missing key gives its default (empty, 0, or true for the flags).
    explicit AppSettings(QObject* parent = nullptr);

    QString ssid() const { return m_ssid; }
    QString password() const { return m_password; }
    int securityType() const { return m_securityType; }
    bool showMixerOnBoarding() const { return m_showMixerOnBoarding; }
    bool showSpeakerOnBoarding() const { return m_showSpeakerOnBoarding; }
    bool showSystemOnBoarding() const { return m_showSystemOnBoarding; }
    bool showFirmwareWarning() const { return m_showFirmwareWarning; }
    // Why the last write failed, or what is wrong with the store as read; empty when all is well.
    QString settingsError() const { return m_settingsError; }

public slots:
    // Each setter writes the store (the pass phrase excepted) and signals only when the value
    // changes.
    void setSsid(const QString& ssid);
    void setPassword(const QString& password);
    void setSecurityType(int securityType);
    void setShowMixerOnBoarding(bool show);
    void setShowSpeakerOnBoarding(bool show);
    void setShowSystemOnBoarding(bool show);
    void setShowFirmwareWarning(bool show);

signals:
    void ssidChanged(const QString& ssid);
    void passwordChanged(const QString& password);
    void securityTypeChanged(int securityType);
    void showMixerOnBoardingChanged(bool show);
    void showSpeakerOnBoardingChanged(bool show);
    void showSystemOnBoardingChanged(bool show);
    void showFirmwareWarningChanged(bool show);
    // Also raised when a write fails again with the same text.
    void settingsErrorChanged();

private:
    // Stores value under key and in field, then signals, unless the field already holds it.
    template <typename T, typename Signal>
    void store(T& field, const T& value, const QString& key, Signal changed);
    static QVariant read(const QString& key, const QVariant& defaultValue);
    // Writes value under key; false, with settingsError set, when the store did not take it.
    bool write(const QString& key, const QVariant& value);
    void setSettingsError(const QString& error);

    QString m_ssid;
    QString m_password;
    int m_securityType = 0;
    bool m_showMixerOnBoarding = true;
    bool m_showSpeakerOnBoarding = true;
    bool m_showSystemOnBoarding = true;
    bool m_showFirmwareWarning = true;
    QString m_settingsError;
};

} // namespace Nestra
