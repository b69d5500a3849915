/*
 * Keeps the set of steps already shown and announces new ones through a signal; the set lives in
 * memory only.
 */
#include "OnBoardingWizard.h"

namespace Nestra {

OnBoardingWizard* OnBoardingWizard::instance()
{
    static OnBoardingWizard* wizard = new OnBoardingWizard();
    return wizard;
}

void OnBoardingWizard::show(const QString& stepID, bool)
{
    if (m_shown.contains(stepID)) {
        return;
    }
    // Recorded before the signal, so a slot that asks for the same step again returns at once.
    m_shown.insert(stepID);
    emit currentStepChanged(stepID);
}

void OnBoardingWizard::setShown(const QString& stepID, bool value)
{
    if (value) {
        m_shown.insert(stepID);
    } else {
        m_shown.remove(stepID);
    }
}

} // namespace Nestra
