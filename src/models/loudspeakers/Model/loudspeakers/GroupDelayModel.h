#pragma once

#include <QObject>
#include <QString>

namespace Nestra {

class ISpeakerSystem;

// The screens' view of the delay of the loudspeaker group selected in the system model (the
// mains pair or the subwoofer pair): reading gives the values of the group's controlling
// loudspeaker, writing sets every loudspeaker of the group and marks the application's model
// dirty once. The delay is a normalised position; whether each loudspeaker is sent the value
// or has it written offline is its proxy's rule.
//
// The model raises no signal of its own: the system model relays the controlling
// loudspeaker's delayAmountChanged and delayBypassChanged while the group is selected.
class GroupDelayModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double delay READ delay WRITE setDelay NOTIFY delayChanged)
    Q_PROPERTY(QString delayString READ delayString NOTIFY delayChanged)
    Q_PROPERTY(bool bypassed READ bypassed WRITE setBypassed NOTIFY bypassedChanged)

public:
    explicit GroupDelayModel(ISpeakerSystem* system = nullptr, QObject* parent = nullptr);

    // 0 without a controlling loudspeaker.
    double delay() const;
    // The delay's text with one quantity per line (time, feet, metres); empty without a
    // controlling loudspeaker.
    QString delayString() const;
    // False without a controlling loudspeaker.
    bool bypassed() const;

public slots:
    void setDelay(double delay);
    void setBypassed(bool bypassed);

signals:
    void delayChanged();
    void bypassedChanged();

private:
    ISpeakerSystem* m_system;
};

} // namespace Nestra
