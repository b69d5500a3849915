#pragma once

#include "Model/mixer/presets/PresetFx.h"

#include <QObject>
#include <QString>
#include <QVector>

namespace Nestra {

class IEffectsEngines;
class IStripHost;

// One of the mixer's effects engines: its slot (0 to 3, the "f.<slot>" of its commands),
// its kind (an FXChannel::FXChType: 0 reverb, 1 delay, 2 chorus, 3 room), its name and the
// effects preset object that loads and saves presets of its kind. The kinds' parameters are
// the subclasses' named properties over the numbered parameters "par1".."par5" of the
// slot; how a kind compares and writes its values is the Format it gives the base.
//
// Only the mixer model makes engines, and it deletes one when the mixer reports a new
// kind for its slot; the screens follow the mixer model's fxModel1..4 change signals.
class FxModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(Nestra::PresetFx* presetFx READ presetFx NOTIFY presetFxChanged)

public:
    // For the QML type registration only: no mixer, no preset object, never sends.
    explicit FxModel(QObject* parent = nullptr);

    int type() const { return m_type; }
    // Stores the kind (announced when it changes); for 0 to 3 the preset object takes the
    // kind's preset folder. Any other value is only stored. Which preset the engine runs is
    // the mixer model's effects state.
    void setType(const int& type);
    int index() const { return m_index; }
    // Stores the slot and hands it to the preset object; always announced.
    void setIndex(const int& index);
    QString name() const { return m_name; }
    void setName(const QString& name);
    // The engine's own preset object goes with the engine.
    PresetFx* presetFx() const { return m_presetFx; }
    // Replaces the preset object; the previous one is not deleted.
    void setPresetFx(PresetFx* presetFx);

signals:
    void typeChanged(int type);
    void indexChanged(int index);
    void nameChanged(const QString& name);
    void presetFxChanged(Nestra::PresetFx* presetFx);

protected:
    // How a kind compares a new parameter value with the stored one and writes it.
    struct Format
    {
        enum class Equality
        {
            Relative, // equal when |a - b| x 10^12 <= min(|a|, |b|): a stored 0 equals only 0
            Absolute, // equal when |a - b| < 0.00001
        };
        enum class Text
        {
            TenDecimals, // fixed, ten decimals: 0.3 as 0.3000000000
            SixFigures,  // six significant figures: 0.1234567 as 0.123457
        };
        Equality equality;
        Text text;
    };

    // An engine of the host's mixer with paramCount parameters, all 0, run by engines.
    FxModel(IStripHost* host, IEffectsEngines& engines, Format format, int paramCount);

    // Parameter n (1-based); 0 for one the kind does not have.
    double param(int n) const;
    // Sets parameter n: an equal value, and one outside 0..1 or not a number (whoever
    // gave it), does nothing (false); otherwise, unless the mixer reported it, sends
    // "SETD^f.<index>.par<n>^<value>" and puts it into the effects state, stores it and
    // returns true, and the caller announces it.
    bool setParam(int n, double value, bool fromDevice);
    // "SETD^f.<index>.<word>^<text>" to the mixer.
    void send(const QByteArray& word, const QByteArray& text);

private:
    IEffectsEngines* m_engines = nullptr;
    PresetFx* m_presetFx = nullptr;
    Format m_format{Format::Equality::Relative, Format::Text::SixFigures};
    int m_type = 0;
    int m_index = -1;
    QString m_name;
    QVector<double> m_params;
};

} // namespace Nestra
