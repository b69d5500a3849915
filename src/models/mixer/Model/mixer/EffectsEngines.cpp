#include "Model/mixer/EffectsEngines.h"

#include "MixerLink/MixerLine.h"
#include "MixerLink/MixerWord.h"
#include "MixerLink/OfflinePresets.h"
#include "Model/JsonDocumentReader.h"
#include "Model/mixer/ChorusFxModel.h"
#include "Model/mixer/DelayFxModel.h"
#include "Model/mixer/EffectsState.h"
#include "Model/mixer/FXChannel.h"
#include "Model/mixer/GlobalFXModel.h"
#include "Model/mixer/MixerLog.h"
#include "Model/mixer/ReverbFxModel.h"
#include "Model/mixer/RoomFxModel.h"
#include "Model/mixer/presets/PresetFx.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace Nestra {

EffectsEngines::EffectsEngines(IStripHost* strips, EffectsState& state, Host& host)
    : m_strips(strips)
    , m_state(state)
    , m_host(host)
{
    // The engines' values follow the effects state (the returns follow it on their own).
    connect(&m_state, &EffectsState::paramChanged, this, [this](int slot, const QString& key, double value) {
        if (FxModel* fxEngine = engine(slot)) {
            applyParam(key.mid(1), fxEngine, value);
        }
    });
}

FxModel* EffectsEngines::engine(int slot) const
{
    return valid(slot) ? m_engines[std::size_t(slot)].data() : nullptr;
}

void EffectsEngines::setEngine(int slot, FxModel* model)
{
    if (!valid(slot)) {
        return;
    }
    FxModel* old = engine(slot);
    if (model == old) {
        return;
    }
    m_engines[std::size_t(slot)] = model;
    emit engineChanged(slot);
    // The screens let go of the old model when they hear of the new one.
    if (old) {
        old->deleteLater();
    }
}

void EffectsEngines::forget()
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        setEngine(slot, nullptr);
        m_reported[std::size_t(slot)].clear();
    }
    m_followsMixer.fill(false);
    m_sessionTypes.fill(-1);
    m_enginesModel = 0;
}

void EffectsEngines::dressReturns(const QVector<int>& types)
{
    // Until the mixer reports its engines or a system of this model is loaded, each return shows
    // the engine the model comes with, never one of the model before.
    for (int slot = 0; slot < std::min(int(types.size()), int(SlotCount)); ++slot) {
        GlobalFXModel* fxReturn = m_host.fxReturn(slot);
        if (fxReturn && !engine(slot)) {
            fxReturn->setFxType(static_cast<FXChannel::FXChType>(types.at(slot)));
        }
    }
}

void EffectsEngines::adoptAll()
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        adopt(slot);
    }
}

void EffectsEngines::forgetReports()
{
    for (std::map<QString, double>& reported : m_reported) {
        reported.clear();
    }
    m_followsMixer.fill(false);
}

void EffectsEngines::sendToMixer(const QByteArray& command)
{
    m_host.sendToMixer(command);
}

void EffectsEngines::adopt(int slot)
{
    FxModel* fxEngine = engine(slot);
    if (!fxEngine) {
        return;
    }
    const int type = fxEngine->type();
    const EffectsState::Slot held = m_state.slot(slot);
    const std::map<QString, double>& reported = m_reported[std::size_t(slot)];
    // The reports that are no preset parameter (a delay's tempo) go to the engine as they came.
    for (const auto& [name, value] : reported) {
        if (EffectsState::paramKey(name).isEmpty()) {
            applyParam(name, fxEngine, value);
        }
    }
    const bool simulated = m_host.simulated();
    const SessionDirection direction = simulated ? SessionDirection::Sent : m_host.direction();
    const bool application = held.owner == EffectsState::Owner::Application;
    // A simulated engine keeps the values of a slot that holds any: the mixer's, received before
    // the mixer went away, are what it runs.
    const bool shown = waitsForTheAnswer(slot, held, type) ||
                       (held.held() && (held.type < 0 || held.type == type) &&
                        direction == SessionDirection::Sent && (application || simulated));
    if (m_pause) {
        m_pause->adopting(slot);
    }
    // What the slot holds from here on is this session's mixer's only where it takes its reports.
    m_followsMixer[std::size_t(slot)] = false;
    if (shown) {
        m_state.setType(slot, type);
        show(slot);
        // The simulation runs what it is sent, as a mixer does.
        if ((application && direction == SessionDirection::Sent) || simulated) {
            send(slot);
        }
        return;
    }
    EffectsState::Slot taken{type, {}, false, EffectsState::emptyParams(), EffectsState::Owner::Mixer};
    if (direction == SessionDirection::Received) {
        // The mixer's values from now on: a preset the slot holds stays named while the mixer
        // runs it, and what the mixer reports is taken over it.
        if (held.held() && (held.type < 0 || held.type == type)) {
            taken.presetName = held.presetName;
            taken.factory = held.factory;
            taken.params = held.params;
        }
        m_state.setSlot(slot, taken);
        for (const auto& [name, value] : reported) {
            takeReport(slot, EffectsState::paramKey(name), value);
        }
        show(slot);
        return;
    }
    // An empty slot of a system the application sends (a new system's Load while a mixer is
    // connected) starts from its type's default preset, as a new system's simulated engine does.
    const bool sentDefault = !simulated && direction == SessionDirection::Sent && application && !held.held();
    if (simulated || sentDefault) {
        // A simulated engine is a mixer's as it starts: running its type's default preset, one
        // of those built into the application that the simulation answers from.
        if (sentDefault) {
            taken.owner = EffectsState::Owner::Application;
        }
        QString kind;
        QString defaultPreset;
        QString error;
        if (PresetFx::effectTypePreset(type, &kind, &defaultPreset)) {
            taken.presetName = defaultPreset;
            taken.factory = true;
            taken.params =
                JsonDocumentReader::read(OfflinePresets::presetValues(kind, defaultPreset, &error)).object();
        }
    } else {
        // The mixer's own engine: the state takes the values the mixer reported for it.
        m_followsMixer[std::size_t(slot)] = true;
        for (const auto& [name, value] : reported) {
            const QString key = EffectsState::paramKey(name);
            if (!key.isEmpty()) {
                taken.params.insert(key, value);
            }
        }
    }
    m_state.setSlot(slot, taken);
    show(slot);
    if (sentDefault) {
        send(slot);
    }
}

bool EffectsEngines::waitsForTheAnswer(int slot, const EffectsState::Slot& held, int type) const
{
    if (held.owner == EffectsState::Owner::Mixer && m_followsMixer[std::size_t(slot)]) {
        return false;
    }
    return !m_host.takesReports() && held.held() && (held.type < 0 || held.type == type);
}

void EffectsEngines::show(int slot)
{
    const QJsonObject params = m_state.slot(slot).params;
    FxModel* fxEngine = engine(slot);
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        if (fxEngine && it.value().isDouble()) {
            applyParam(it.key().mid(1), fxEngine, it.value().toDouble());
        }
    }
}

void EffectsEngines::send(int slot)
{
    const QJsonObject params = m_state.slot(slot).params;
    const QByteArray prefix = "f." + QByteArray::number(slot);
    QStringList keys = params.keys();
    std::sort(keys.begin(), keys.end());
    for (const QString& key : qAsConst(keys)) {
        const QJsonValue value = params.value(key);
        if (value.isDouble()) {
            sendToMixer(MixerLine::setValue(prefix + key.toUtf8(), MixerLine::numberText(value.toDouble())));
        }
    }
}

void EffectsEngines::onEngineReported(int modelType, int index)
{
    if (m_pause) {
        m_pause->reported(index);
    }
    // The slot is checked before anything is made for it.
    if (!valid(index)) {
        return;
    }
    if (m_host.session() != m_typesSession) {
        m_typesSession = m_host.session();
        m_sessionTypes.fill(-1);
    }
    // An engine this session's mixer has reported already, reported again: the mixer's state,
    // whose values follow as its reports. The engine stays as it is, and nothing is sent to it.
    const FxModel* known = engine(index);
    if (m_sessionTypes[std::size_t(index)] == modelType && known && known->type() == modelType) {
        return;
    }
    FxModel* model = nullptr;
    switch (modelType) {
    case FXChannel::FXReverb:
        model = new ReverbFxModel(m_strips, *this);
        model->setName(QStringLiteral("Reverb"));
        break;
    case FXChannel::FXDelay:
        model = new DelayFxModel(m_strips, *this);
        model->setName(QStringLiteral("Delay"));
        break;
    case FXChannel::FXChorus:
        model = new ChorusFxModel(m_strips, *this);
        model->setName(QStringLiteral("Chorus"));
        break;
    case FXChannel::FXRoom:
        model = new RoomFxModel(m_strips, *this);
        model->setName(QStringLiteral("Room"));
        break;
    default:
        return;
    }
    model->setIndex(index);
    model->setType(modelType);
    if (GlobalFXModel* fxReturn = m_host.fxReturn(index)) {
        fxReturn->setFxType(static_cast<FXChannel::FXChType>(modelType));
    }
    setEngine(index, model);
    m_enginesModel = m_host.mixerModel();
    m_sessionTypes[std::size_t(index)] = modelType;
    adopt(index);
}

void EffectsEngines::onParamReported(const QString& paramName, int index, double value,
                                     MixerLineOrigin origin)
{
    if (!valid(index)) {
        return;
    }
    // An engine's parameters are normalised values and its tempo a whole number of beats:
    // a report of anything else moves nothing, and is not kept for a later engine either.
    const bool inRange = paramName == QLatin1String("bpm")
                             ? value >= 0.0 && value <= double(std::numeric_limits<int>::max())
                             : !paramName.startsWith(QLatin1String("par")) || (value >= 0.0 && value <= 1.0);
    if (!inRange) {
        qCWarning(lcMixer).noquote() << "Ignored effects engine" << index << paramName << "value" << value;
        return;
    }
    FxModel* model = engine(index);
    const QString key = EffectsState::paramKey(paramName);
    const EffectsState::Slot& held = m_state.slot(index);
    // The echo of a parameter sent confirms it: it changes nothing of the slot (its values, whose
    // they are, its name), whichever Load or session sent it. Whoever sent the number put it into
    // the state as it sent it; the engine and the return show what the slot holds, the number in
    // full. A word the state does not hold (a delay's tempo) is shown as it was sent.
    // A number the line writes as the one the slot holds is that one, echoed or reported.
    const QJsonValue now = held.params.value(key);
    const double sent = now.isDouble() ? MixerLine::reportedValue(now.toDouble(), value) : value;
    // What the mixer runs is what it reported or was sent. The echo of a line made while the
    // session takes no report (the simulation stood in for a mixer whose opening has not decided
    // yet) went to no mixer.
    if (origin != MixerLineOrigin::Echo || m_host.takesReports()) {
        m_reported[std::size_t(index)][paramName] = sent;
    }
    if (origin == MixerLineOrigin::Echo && !key.isEmpty()) {
        if (model && held.type == model->type() && now.isDouble()) {
            applyParam(paramName, model, now.toDouble());
        }
        return;
    }
    value = sent;
    if (!model) {
        return;
    }
    const bool ours = held.type == model->type() && !key.isEmpty();
    // No question is open before the link has begun a session: what is reported then is what
    // runs.
    if (ours && m_host.session() != 0 && waitsForTheAnswer(index, held, model->type())) {
        return;
    }
    applyParam(paramName, model, value);
    // What the mixer's engine runs is the effects state's.
    if (!ours) {
        return;
    }
    if (held.owner == EffectsState::Owner::Mixer) {
        takeReport(index, key, value);
    } else {
        // Another value than the one the slot holds is no longer its preset's, as after the
        // user's own change: the slot keeps every other value, nameless. A report as the line
        // writes the held value is that value (sent), and changes nothing.
        m_state.edit(index, key, value);
    }
}

void EffectsEngines::takeReport(int slot, const QString& key, double value)
{
    const EffectsState::Slot& held = m_state.slot(slot);
    if (key.isEmpty() || !held.params.contains(key)) {
        return;
    }
    // Compared as the line writes it: a preset's value held with more figures is what the mixer
    // runs when it reports that.
    const QJsonValue before = held.params.value(key);
    if (before.isDouble() && MixerLine::numberText(before.toDouble()) == MixerLine::numberText(value)) {
        return;
    }
    if (held.presetName.isEmpty()) {
        m_state.setParam(slot, key, value);
        return;
    }
    // The mixer runs another value than the named preset's: the slot holds what the mixer
    // reported, and nothing it did not.
    EffectsState::Slot reported{
        held.type, {}, false, EffectsState::emptyParams(), EffectsState::Owner::Mixer};
    for (const auto& [name, each] : m_reported[std::size_t(slot)]) {
        const QString eachKey = EffectsState::paramKey(name);
        if (!eachKey.isEmpty()) {
            reported.params.insert(eachKey, each);
        }
    }
    reported.params.insert(key, value);
    m_state.setSlot(slot, reported);
}

void EffectsEngines::applyParam(const QString& paramName, FxModel* model, double value)
{
    if (!model) {
        return;
    }
    using Setter = void (*)(FxModel*, double);
    struct Route
    {
        int type;
        const char* param;
        Setter set;
    };
    // Parameters an engine takes, by its kind; anything else is ignored.
    static const Route Routes[] = {
        {0, "par1", [](FxModel* m, double v) { static_cast<ReverbFxModel*>(m)->setReverbTime(v, true); }},
        {0, "par2", [](FxModel* m, double v) { static_cast<ReverbFxModel*>(m)->setReverbHF(v, true); }},
        {0, "par3", [](FxModel* m, double v) { static_cast<ReverbFxModel*>(m)->setReverbBass(v, true); }},
        {0, "par4", [](FxModel* m, double v) { static_cast<ReverbFxModel*>(m)->setReverbLPF(v, true); }},
        {0, "par5", [](FxModel* m, double v) { static_cast<ReverbFxModel*>(m)->setReverbHPF(v, true); }},
        {1, "par1", [](FxModel* m, double v) { static_cast<DelayFxModel*>(m)->setDelayLength(v, true); }},
        {1, "par2", [](FxModel* m, double v) { static_cast<DelayFxModel*>(m)->setDelayDiv(v, true); }},
        {1, "par3", [](FxModel* m, double v) { static_cast<DelayFxModel*>(m)->setDelayFback(v, true); }},
        {1, "par4", [](FxModel* m, double v) { static_cast<DelayFxModel*>(m)->setDelayLPF(v, true); }},
        {1, "bpm", [](FxModel* m, double v) { static_cast<DelayFxModel*>(m)->setDelayBPM(int(v), true); }},
        {2, "par1", [](FxModel* m, double v) { static_cast<ChorusFxModel*>(m)->setChorusDetune(v, true); }},
        {2, "par2", [](FxModel* m, double v) { static_cast<ChorusFxModel*>(m)->setChorusDensity(v, true); }},
        {2, "par3", [](FxModel* m, double v) { static_cast<ChorusFxModel*>(m)->setChorusLPF(v, true); }},
        {3, "par1", [](FxModel* m, double v) { static_cast<RoomFxModel*>(m)->setRoomTime(v, true); }},
        {3, "par2", [](FxModel* m, double v) { static_cast<RoomFxModel*>(m)->setRoomHF(v, true); }},
        {3, "par3", [](FxModel* m, double v) { static_cast<RoomFxModel*>(m)->setRoomBass(v, true); }},
        {3, "par4", [](FxModel* m, double v) { static_cast<RoomFxModel*>(m)->setRoomLPF(v, true); }},
        {3, "par5", [](FxModel* m, double v) { static_cast<RoomFxModel*>(m)->setRoomHPF(v, true); }},
    };
    // A model must be of the class its kind names before it is cast to it.
    const bool classMatches = (model->type() == 0 && qobject_cast<ReverbFxModel*>(model)) ||
                              (model->type() == 1 && qobject_cast<DelayFxModel*>(model)) ||
                              (model->type() == 2 && qobject_cast<ChorusFxModel*>(model)) ||
                              (model->type() == 3 && qobject_cast<RoomFxModel*>(model));
    if (!classMatches) {
        return;
    }
    for (const Route& route : Routes) {
        if (route.type == model->type() && paramName == QLatin1String(route.param)) {
            route.set(model, value);
            emit paramShown(model->index(), paramName, QString::fromLatin1(MixerLine::numberText(value)));
            return;
        }
    }
}

QVector<int> EffectsEngines::takeVenue(int venueType)
{
    const QString venuePreset = venueType == 2   ? QStringLiteral("Medium Hall")
                                : venueType == 3 ? QStringLiteral("Small Room")
                                                 : QStringLiteral("Default Reverb");
    QString error;
    const QJsonObject values =
        JsonDocumentReader::read(OfflinePresets::presetValues(QStringLiteral("fxrev"), venuePreset, &error))
            .object();
    if (values.isEmpty()) {
        qCWarning(lcMixer).noquote() << "The venue's reverb preset" << venuePreset
                                     << "cannot be read:" << error;
        return {};
    }
    // The first engine, and the second when it is a reverb, whether the mixer has reported them,
    // only the system tells their type, or only the model's own engines do (a new system's).
    QVector<int> taken;
    for (int slot = 0; slot < 2; ++slot) {
        const FxModel* fxEngine = engine(slot);
        const GlobalFXModel* fxReturn = m_host.fxReturn(slot);
        const int held = m_state.slot(slot).type;
        const int type = fxEngine    ? fxEngine->type()
                         : held >= 0 ? held
                         : fxReturn  ? int(fxReturn->fxType())
                                     : -1;
        if (type != FXChannel::FXReverb && (slot == 1 || type >= 0)) {
            continue;
        }
        m_state.setSlot(slot,
                        {FXChannel::FXReverb, venuePreset, true, values, EffectsState::Owner::Application});
        taken.append(slot);
    }
    return taken;
}

void EffectsEngines::setVenue(int venueType)
{
    // The user's choice, as a pick of the preset: shown, and run by the engine there is.
    for (int slot : takeVenue(venueType)) {
        show(slot);
        if (engine(slot)) {
            send(slot);
        }
    }
}

} // namespace Nestra
