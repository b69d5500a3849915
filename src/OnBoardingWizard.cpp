#include "OnBoardingWizard.h"

namespace Nestra {

OnBoardingWizard* OnBoardingWizard::instance()
{
    static OnBoardingWizard* wizard = new OnBoardingWizard();
    return wizard;
}

} // namespace Nestra
