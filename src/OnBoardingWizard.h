#pragma once

#include <QObject>

namespace Nestra {

// The onboarding wizard that the models ask to show a tip. One per process.
class OnBoardingWizard : public QObject
{
    Q_OBJECT

public:
    static OnBoardingWizard* instance();

private:
    OnBoardingWizard() = default;
};

} // namespace Nestra
