#pragma once

#include <QObject>

namespace Nestra {

// The application's own settings (Wi-Fi, onboarding flags, firmware warning), published to
// the screens.
class AppSettings : public QObject
{
    Q_OBJECT

public:
    explicit AppSettings(QObject* parent = nullptr);
};

} // namespace Nestra
