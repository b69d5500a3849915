#pragma once

#include <QObject>
#include <QString>

namespace Nestra {

// A mixer channel preset.
class Preset : public QObject
{
    Q_OBJECT

public:
    explicit Preset(QObject* parent = nullptr);

    // The preset kind on the wire ("ch", "fxrev", ...).
    void setPresetKind(const QString& kind) { m_presetKind = kind; }
    QString presetKind() const { return m_presetKind; }

    // Asks the mixer for the names of this kind's presets.
    void presetList();

private:
    QString m_presetKind;
};

} // namespace Nestra
