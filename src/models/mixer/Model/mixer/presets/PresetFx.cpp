/*
 * Loads effects presets into one effects slot and keeps the shown preset in step with the shared
 * EffectsState. A pick first copies the slot, then asks through the base and starts a timer; it
 * ends when the answer is applied, the time runs out, a file load finishes or the slot is set to
 * something else. While a pick is pending its name stays shown, and afterwards the slot's state
 * decides again.
 */
#include "Model/mixer/presets/PresetFx.h"

#include "MixerLink/IMixerLink.h"
#include "MixerLink/MixerLinkTimings.h"
#include "MixerLink/OfflinePresets.h"
#include "Model/mixer/EffectsState.h"
#include "Model/mixer/IEffectsEngines.h"

#include <iterator>

namespace Nestra {

namespace {

struct EffectType
{
    const char* kind;
    const char* defaultPreset;
};

constexpr EffectType EffectTypes[] = {
    {"fxrev", "Default Reverb"},
    {"fxdel", "PA Default"},
    {"fxcho", "Default Chorus"},
    {"fxroom", "Default Room"},
};

} // namespace

PresetFx::PresetFx(IStripHost* host, IEffectsEngines* engines, QObject* parent)
    : Preset(host, QStringLiteral("fxrev"), parent)
    , m_engines(engines)
{
    if (!engines) {
        return;
    }
    m_answerWait.setObjectName(QStringLiteral("answerWait"));
    m_answerWait.setSingleShot(true);
    m_answerWait.setInterval(MixerLinkTimings().presetAnswerMs);
    connect(&m_answerWait, &QTimer::timeout, this, &PresetFx::endPick);
    m_state = &engines->state();
    connect(m_state, &EffectsState::slotChanged, this, [this](int index) {
        if (index != m_fxIndex) {
            return;
        }
        // During a pick, a slot that no longer equals the copy taken at its start was set by
        // someone else, so the pick gives way. Otherwise the pending name is kept and the values
        // are refreshed.
        if (loadPending() && setElsewhere()) {
            endPick();
        } else {
            showState();
        }
    });
    connect(m_state, &EffectsState::paramChanged, this, [this](int index, const QString& key, double value) {
        if (index == m_fxIndex) {
            storeValue(key, value);
            // The copy follows single parameter changes, so they do not count as the slot being
            // set elsewhere: a value moved from 0.5 to 0.6 during a pick is 0.6 in both when
            // setElsewhere compares them.
            m_pickedOver.params.insert(key, value);
        }
    });
    if (IMixerLink* link = engines->link()) {
        m_answerWait.setInterval(link->presetAnswerMs());
        connect(link, &IMixerLink::fxPresetData, this, &PresetFx::onPresetData);
        connect(link, &IMixerLink::loadOfflineUserPresetList, this, &PresetFx::onLoadOfflineUserPresets);
    }
}

bool PresetFx::effectTypePreset(int type, QString* kind, QString* defaultPreset)
{
    // Types 0 to 3 index the table; for others, such as 4, both outputs stay untouched.
    if (type < 0 || type >= int(std::size(EffectTypes))) {
        return false;
    }
    *kind = QString::fromLatin1(EffectTypes[type].kind);
    *defaultPreset = QString::fromLatin1(EffectTypes[type].defaultPreset);
    return true;
}

bool PresetFx::selectEffectType(int type)
{
    QString kind;
    QString defaultPreset;
    if (!effectTypePreset(type, &kind, &defaultPreset)) {
        return false;
    }
    setPresetDirectory(kind);
    return true;
}

void PresetFx::loadPreset(const QString& presetName, bool fromCache)
{
    if (m_state && !presetName.isEmpty()) {
        // Must precede the base call, so the copy holds the slot as it was before this pick.
        m_pickedOver = m_state->slot(m_fxIndex);
    }
    Preset::loadPreset(presetName, fromCache);
    if (!m_engines || presetName.isEmpty() || !loadPending()) {
        return;
    }
    // Runs even when the built-in presets are tried below: a hit stops it in onPresetData, and a
    // miss lets it expire into endPick, which shows the slot's own preset again.
    m_answerWait.start();
    if (!m_engines->nothingAnswers()) {
        return;
    }
    // Nothing but the presets built into the application can answer.
    QString error;
    const QByteArray values = OfflinePresets::presetValues(presetKind(), presetName, &error);
    if (!values.isEmpty()) {
        onPresetData(presetName, QString::fromUtf8(values), true);
    }
}

void PresetFx::loadPresetFromFile(const QString& presetName)
{
    Preset::loadPresetFromFile(presetName);
    // Read and applied, or not to be read: either way nothing more is coming for it.
    endPick();
}

void PresetFx::setFxIndex(int index)
{
    if (index != m_fxIndex) {
        m_fxIndex = index;
        // Comes before the signal, so listeners already find the new slot's values here.
        showState();
        emit fxIndexChanged(index);
    }
}

void PresetFx::showState()
{
    if (!m_state || m_fxIndex < 0) {
        return;
    }
    const EffectsState::Slot& slot = m_state->slot(m_fxIndex);
    // Only overlays: a working value whose key the slot lacks stays as it was.
    for (auto it = slot.params.constBegin(); it != slot.params.constEnd(); ++it) {
        storeValue(it.key(), it.value());
    }
    if (!loadPending() && slot.presetName != presetName()) {
        showCurrentPreset(slot.presetName, slot.factory);
    }
}

void PresetFx::endPick()
{
    m_answerWait.stop();
    if (loadPending()) {
        // The request is cleared before showState, which leaves the name alone while one is
        // pending. An answer arriving later finds no request and is ignored.
        takeRequest(presetName());
    }
    showState();
}

bool PresetFx::setElsewhere() const
{
    const EffectsState::Slot& now = m_state->slot(m_fxIndex);
    return now.presetName != m_pickedOver.presetName || now.factory != m_pickedOver.factory ||
           now.owner != m_pickedOver.owner || now.params != m_pickedOver.params;
}

void PresetFx::send(const QByteArray& command) const
{
    // With both engines and a link, commands go out through the engines; otherwise the base's
    // route is used.
    if (m_engines && hasLink()) {
        m_engines->sendToMixer(command);
    } else {
        Preset::send(command);
    }
}

void PresetFx::onPresetData(const QString& presetName, const QString& presetJsonData, bool factory)
{
    if (!takeRequest(presetName)) {
        return;
    }
    m_answerWait.stop();
    Preset::onPresetData(presetName, presetJsonData, factory);
    // Without a slot the values stay merged in this object, and neither the shared state nor the
    // mixer gets them.
    if (m_fxIndex < 0) {
        return;
    }
    if (m_state) {
        // The request is already taken, so a slotChanged raised by this call leads to showState
        // and not to endPick.
        m_state->setPreset(m_fxIndex, presetName, factory, Preset::presetJsonData());
    }
    sendValues({"f." + QByteArray::number(m_fxIndex)});
}

} // namespace Nestra
