#include "Model/FxModel.h"

#include "Model/MixerLine.h"
#include "Model/MixerModel.h"
#include "Model/Preset.h"

#include <algorithm>
#include <cmath>

namespace Nestra {

namespace {

// Preset folder and default factory preset of each kind, by FXChType.
struct KindPresets
{
    const char* folder;
    const char* defaultPreset;
};

constexpr KindPresets KindPresetTable[] = {
    {"fxrev", "Default Reverb"},
    {"fxdel", "PA Default"},
    {"fxcho", "Default Chorus"},
    {"fxroom", "Default Room"},
};

} // namespace

FxModel::FxModel(QObject* parent)
    : QObject(parent)
{}

FxModel::FxModel(MixerModel* model, Format format, int paramCount)
    : QObject(model)
    , m_model(model)
    , m_presetFx(new Preset)
    , m_format(format)
    , m_params(paramCount, 0.0)
{
    emit presetFxChanged(m_presetFx);
}

FxModel::~FxModel()
{
    // The preset object lives exactly as long as its engine, whoever else points at it.
    delete m_presetFx;
}

void FxModel::setType(const int& type)
{
    m_type = type;
    if (type < 0 || type >= int(std::size(KindPresetTable)) || !m_presetFx) {
        return;
    }
    m_presetFx->setPresetKind(QString::fromLatin1(KindPresetTable[type].folder));
    m_presetFx->loadPreset(QString::fromLatin1(KindPresetTable[type].defaultPreset), false);
}

void FxModel::setIndex(const int& index)
{
    m_index = index;
    if (m_presetFx) {
        m_presetFx->setFxPresetIndex(index);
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

void FxModel::setPresetFx(Preset* presetFx)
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
    if (n < 1 || n > m_params.size()) {
        return false;
    }
    double& stored = m_params[n - 1];
    const bool equal = m_format.equality == Format::Equality::Relative
                           ? std::abs(stored - value) * 1e12 <= std::min(std::abs(stored), std::abs(value))
                           : stored == value || std::abs(value - stored) < 0.00001;
    if (equal) {
        return false;
    }
    if (!fromDevice) {
        send("par" + QByteArray::number(n), m_format.text == Format::Text::TenDecimals
                                                ? QByteArray::number(value, 'f', 10)
                                                : MixerLine::numberText(value));
    }
    stored = value;
    return true;
}

void FxModel::send(const QByteArray& word, const QByteArray& text)
{
    if (m_model) {
        m_model->appendCommand("SETD^f." + QByteArray::number(m_index) + '.' + word + '^' + text);
    }
}

} // namespace Nestra
