#pragma once

#include "Model/mixer/MixerChModel.h"

#include <QVariant>

namespace Nestra {

// The strip of one of the mixer's sub-groups ("s.<group number>" on the mixer): a mute and
// a solo switch of its own, and the meters of its two sides. The screens may create one;
// it then belongs to the mixer model the service locator holds. Its switches take no
// fromDevice or fromCache flags: every change is sent, and nothing is stored for a channel.
class GroupsModel : public MixerChModel
{
    Q_OBJECT
    Q_PROPERTY(int grpnum READ grpnum CONSTANT)

public:
    explicit GroupsModel(QObject* parent = nullptr);

    // The sub-group's number on the mixer; nothing sets it after construction.
    int grpnum() const { return m_grpnum; }

    // The flags are ignored: a change is sent and stored, an unchanged value does nothing.
    Q_INVOKABLE void setMute(bool val, bool fromDevice = false, bool fromCache = false) override;
    bool mute() const override { return m_mute; }
    Q_INVOKABLE void setSolo(bool val, bool fromDevice = false, bool fromCache = false) override;
    bool solo() const override { return m_solo; }

    // A sub-group keeps nothing: an empty map, and nothing taken from one.
    QVariant serialize() const override { return QVariantMap(); }
    void deserialize(const QVariant&) override {}

protected:
    QByteArray pathPrefix() const override;

private:
    int m_grpnum = 0;
    bool m_mute = false;
    bool m_solo = false;
};

} // namespace Nestra
