#pragma once

#include <QObject>
#include <QSet>
#include <QString>

namespace Nestra {

// The onboarding wizard that the models ask to show a tip. One per process.
class OnBoardingWizard : public QObject
{
    Q_OBJECT

public:
    static OnBoardingWizard* instance();

    // Presents the tip of a step that was not shown yet: announces it as the current step
    // and records it as shown.
    void show(const QString& stepID, bool showSeriesAlone);
    void setShown(const QString& stepID, bool value);
    bool isShown(const QString& stepID) const { return m_shown.contains(stepID); }

signals:
    void currentStepChanged(const QString& currentStep);

private:
    OnBoardingWizard() = default;

    QSet<QString> m_shown;
};

} // namespace Nestra
