/*
 * Keeps the type, slot, name and five numbered parameters of an effects engine, and passes type
 * and slot on to its preset. Parameter changes run through setParam, which sends by way of send.
 * The slot starts at -1 and is part of the command path, so setIndex has to come before anything
 * is sent.
 */
#include "Model/FxModel.h"

#include "Model/MixerLine.h"
#include "Model/MixerModel.h"

namespace Nestra {

namespace {

constexpr int ParamCount = 5;
// Indexed by the type number, so the order must match it.
const char* const PresetKinds[] = {"fxrev", "fxdel", "fxcho", "fxroom"};

} // namespace

FxModel::FxModel(MixerModel* model)
    : QObject(model)
    , m_model(model)
    , m_presetFx(new PresetFx(model, this))
    , m_params(ParamCount, 0.0)
{}

void FxModel::setType(int type)
{
    if (type < 0 || type > 3 || type == m_type) {
        return;
    }
    m_type = type;
    m_presetFx->setPresetDirectory(QString::fromLatin1(PresetKinds[type]));
    emit typeChanged();
}

void FxModel::setIndex(int index)
{
    if (index != m_index) {
        m_index = index;
        m_presetFx->setFxIndex(index);
        emit indexChanged();
    }
}

void FxModel::setName(const QString& name)
{
    if (name != m_name) {
        m_name = name;
        emit nameChanged();
    }
}

double FxModel::param(int n) const
{
    return n >= 1 && n <= ParamCount ? m_params.at(n - 1) : 0.0;
}

// Numbers outside 1 to 5 are dropped before anything is sent. There is no check for an unchanged
// value.
void FxModel::setParam(int n, double value, bool fromDevice)
{
    if (n < 1 || n > ParamCount) {
        return;
    }
    if (!fromDevice) {
        send("par" + QByteArray::number(n), value);
    }
    m_params[n - 1] = value;
    emit paramChanged(n, value, fromDevice);
}

void FxModel::send(const QByteArray& word, double value)
{
    // Without a mixer model nothing is sent, though setParam still stores and signals.
    if (m_model) {
        m_model->appendCommand(MixerLine::setNumber("f." + QByteArray::number(m_index) + '.' + word, value));
    }
}

} // namespace Nestra
