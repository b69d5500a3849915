/*
 * Keeps an engine's numbered parameters and carries a user's change outward: setParam checks it,
 * stores it, enters it in the effects state and then sends it as a command. A value from the mixer
 * is only stored here. The slot index selects both the state's record and the command path.
 */
#include "Model/mixer/FxModel.h"

#include "MixerLink/MixerLine.h"
#include "Model/mixer/EffectsState.h"
#include "Model/mixer/IEffectsEngines.h"
#include "Model/mixer/IStripHost.h"

#include <algorithm>
#include <cmath>

namespace Nestra {

FxModel::FxModel(QObject* parent)
    : QObject(parent)
{}

FxModel::FxModel(IStripHost* host, IEffectsEngines& engines, Format format, int paramCount)
    : QObject(host ? host->owner() : nullptr)
    , m_engines(&engines)
    , m_presetFx(new PresetFx(host, &engines, this))
    , m_format(format)
    , m_params(paramCount, 0.0)
{
    emit presetFxChanged(m_presetFx);
}

void FxModel::setType(const int& type)
{
    const bool changed = type != m_type;
    m_type = type;
    // Done even for an unchanged type, since the preset object may not have been given it yet.
    if (m_presetFx) {
        m_presetFx->selectEffectType(type);
    }
    if (changed) {
        emit typeChanged(type);
    }
}

void FxModel::setIndex(const int& index)
{
    // It starts at -1, a slot the state ignores, so it must be set before a user's change arrives.
    m_index = index;
    if (m_presetFx) {
        m_presetFx->setFxIndex(index);
    }
    emit indexChanged(index);
}

void FxModel::setName(const QString& name)
{
    if (name != m_name) {
        m_name = name;
        emit nameChanged(name);
    }
}

void FxModel::setPresetFx(PresetFx* presetFx)
{
    if (presetFx != m_presetFx) {
        m_presetFx = presetFx;
        emit presetFxChanged(presetFx);
    }
}

double FxModel::param(int n) const
{
    return n >= 1 && n <= m_params.size() ? m_params.at(n - 1) : 0.0;
}

bool FxModel::setParam(int n, double value, bool fromDevice)
{
    // A parameter is a normalised value: anything else is no setting of the engine.
    if (n < 1 || n > m_params.size() || !(value >= 0.0 && value <= 1.0)) {
        // Written as a negated range test because NaN fails both comparisons and so ends up here
        // as well.
        return false;
    }
    double& stored = m_params[n - 1];
    // From 0.5 to 0.500005 is a change under Relative (0.000005 x 10^12 is far above 0.5) but none
    // under Absolute, where the difference is below 0.00001.
    const bool equal = m_format.equality == Format::Equality::Relative
                           ? std::abs(stored - value) * 1e12 <= std::min(std::abs(stored), std::abs(value))
                           : stored == value || std::abs(value - stored) < 0.00001;
    if (equal) {
        return false;
    }
    // Stored before the state announces the edit, so a listener that hands the same value back
    // finds it equal and the change does not go round again.
    stored = value;
    // The user's change is the effects state's, before it goes: the echo confirms the state's
    // number. The mixer's report reaches the state through the mixer model.
    if (!fromDevice && m_engines) {
        m_engines->state().edit(m_index, QStringLiteral(".par") + QString::number(n), value);
    }
    if (!fromDevice) {
        send("par" + QByteArray::number(n), m_format.text == Format::Text::TenDecimals
                                                ? QByteArray::number(value, 'f', 10)
                                                : MixerLine::numberText(value));
    }
    return true;
}

void FxModel::send(const QByteArray& word, const QByteArray& text)
{
    // An engine made for type registration has no engines object, so its commands end here.
    if (m_engines) {
        m_engines->sendToMixer(MixerLine::setValue("f." + QByteArray::number(m_index) + '.' + word, text));
    }
}

} // namespace Nestra
