#pragma once

#include "Model/PresetFx.h"

#include <QObject>
#include <QString>
#include <QVector>

namespace Nestra {

class MixerModel;

// One of the mixer's effects engines: its kind (0 reverb, 1 delay, 2 chorus, 3 room), its
// slot (0 to 3), its name and its effects preset. The kinds' parameters are the
// subclasses' named setters over the numbered parameters "par1".."par5" of the slot.
class FxModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int type READ type NOTIFY typeChanged)
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(Nestra::Preset* presetFx READ presetFx CONSTANT)

public:
    explicit FxModel(MixerModel* model = nullptr);

    int type() const { return m_type; }
    void setType(int type);
    int index() const { return m_index; }
    void setIndex(int index);
    QString name() const { return m_name; }
    void setName(const QString& name);
    PresetFx* presetFx() const { return m_presetFx; }

    // Parameter n (1 to 5) of the slot; 0 before the mixer reports one.
    double param(int n) const;

signals:
    void typeChanged();
    void indexChanged();
    void nameChanged();
    // Parameter n changed; fromDevice when the mixer reported it.
    void paramChanged(int n, double value, bool fromDevice);

protected:
    // Stores parameter n and, unless the value came from the mixer, sends it as
    // "SETD^f.<index>.par<n>^<value>".
    void setParam(int n, double value, bool fromDevice);
    // "SETD^f.<index>.<word>^<value>" to the mixer.
    void send(const QByteArray& word, double value);

private:
    MixerModel* m_model;
    PresetFx* m_presetFx;
    int m_type = 0;
    int m_index = -1;
    QString m_name;
    QVector<double> m_params;
};

} // namespace Nestra
