/*
 * Holds the one record per engine slot that the engines and returns read, and tells listeners what
 * changed. Whole-slot changes, presets and user edits build a full copy and pass through setSlot,
 * which filters the keys, drops a copy equal to the stored one and announces the rest. Reports
 * take the shorter way through setParam, which touches one number and leaves name, flag and owner
 * alone. The effects template fixes the key set for all of them.
 */
#include "Model/mixer/EffectsState.h"

#include "Model/mixer/presets/PresetKinds.h"

#include <cmath>
#include <utility>

namespace Nestra {

namespace {

const QJsonObject& templateParams()
{
    // Built on the first call and kept, so later key checks and empty slots reuse the same object.
    static const QJsonObject params = PresetKinds::templateFor(QStringLiteral("fxrev"));
    return params;
}

} // namespace

bool EffectsState::Slot::held() const
{
    if (!presetName.isEmpty()) {
        return true;
    }
    // A number already counts as a preset, so a nameless slot filled from the mixer's reports is
    // held too; all nulls is not.
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        if (!it.value().isNull()) {
            return true;
        }
    }
    return false;
}

bool EffectsState::Slot::operator==(const Slot& other) const
{
    return type == other.type && presetName == other.presetName && factory == other.factory &&
           params == other.params && owner == other.owner;
}

EffectsState::EffectsState(QObject* parent)
    : QObject(parent)
{
    for (Slot& slot : m_slots) {
        slot.params = emptyParams();
    }
}

QJsonObject EffectsState::emptyParams()
{
    return templateParams();
}

QString EffectsState::paramKey(const QString& word)
{
    const QString key = QLatin1Char('.') + word;
    return templateParams().contains(key) ? key : QString();
}

const EffectsState::Slot& EffectsState::slot(int index) const
{
    // Static because the caller gets a reference, which must outlive this call.
    static const Slot none{-1, {}, false, emptyParams(), Owner::Application};
    return valid(index) ? m_slots[std::size_t(index)] : none;
}

void EffectsState::reset(Owner owner)
{
    for (int index = 0; index < SlotCount; ++index) {
        setSlot(index, Slot{-1, {}, false, emptyParams(), owner});
    }
}

void EffectsState::setSlot(int index, Slot slot)
{
    if (!valid(index)) {
        return;
    }
    // Starting from the all-null template drops foreign keys and gives a key missing from the new
    // slot null, not its former value.
    QJsonObject params = emptyParams();
    for (auto it = slot.params.constBegin(); it != slot.params.constEnd(); ++it) {
        if (params.contains(it.key())) {
            params.insert(it.key(), it.value());
        }
    }
    slot.params = params;
    Slot& stored = m_slots[std::size_t(index)];
    if (slot == stored) {
        return;
    }
    // The new slot is in place before anything is emitted, so a listener that reads the state back
    // sees the new values.
    const Slot before = std::exchange(stored, std::move(slot));
    announce(index, before);
}

void EffectsState::setType(int index, int type)
{
    if (!valid(index) || m_slots[std::size_t(index)].type == type) {
        return;
    }
    // Preset name and parameters stay as they are, even though they were set under the former
    // type.
    m_slots[std::size_t(index)].type = type;
    emit slotChanged(index);
}

void EffectsState::setPreset(int index, const QString& name, bool factory, const QJsonObject& params)
{
    if (!valid(index)) {
        return;
    }
    // Working on a copy lets setSlot compare old and new. With .par1 0.3 and .par2 0.5 held, a
    // preset giving only .par1 0.7 leaves 0.7 and 0.5, and paramChanged goes out for .par1 alone.
    Slot next = m_slots[std::size_t(index)];
    next.presetName = name;
    next.factory = factory;
    next.owner = Owner::Application;
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        if (next.params.contains(it.key())) {
            next.params.insert(it.key(), it.value());
        }
    }
    setSlot(index, std::move(next));
}

void EffectsState::setParam(int index, const QString& key, double value)
{
    if (!valid(index) || !std::isfinite(value)) {
        return;
    }
    QJsonObject& params = m_slots[std::size_t(index)].params;
    // A null never equals a number, so the first value of an unknown parameter always passes, even
    // 0.
    if (!params.contains(key) || params.value(key) == QJsonValue(value)) {
        return;
    }
    params.insert(key, value);
    emit paramChanged(index, key, value);
}

void EffectsState::edit(int index, const QString& key, double value)
{
    if (!valid(index) || !std::isfinite(value)) {
        return;
    }
    Slot next = m_slots[std::size_t(index)];
    if (!next.params.contains(key) || next.params.value(key) == QJsonValue(value)) {
        return;
    }
    next.params.insert(key, value);
    next.presetName.clear();
    next.factory = false;
    next.owner = Owner::Application;
    // Listeners get slotChanged for the lost name first, then paramChanged for this key, the one
    // value that differs.
    setSlot(index, std::move(next));
}

void EffectsState::announce(int index, const Slot& before)
{
    const Slot& now = m_slots[std::size_t(index)];
    emit slotChanged(index);
    for (auto it = now.params.constBegin(); it != now.params.constEnd(); ++it) {
        // A parameter that turned null has no number to pass on, so slotChanged is its only
        // notice.
        if (it.value().isDouble() && before.params.value(it.key()) != it.value()) {
            emit paramChanged(index, it.key(), it.value().toDouble());
        }
    }
}

} // namespace Nestra
