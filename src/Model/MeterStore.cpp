/*
 * Stores the latest value of each meter and passes real changes on, first as a signal and then to
 * the watchers registered for that meter's strip.
 */
#include "Model/MeterStore.h"

#include <cmath>

namespace Nestra {

MeterStore::MeterStore(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<MeterId>("Nestra::MeterId");
}

bool MeterStore::set(MeterId id, double value)
{
    auto stored = m_values.find(id.key());
    if (stored == m_values.end()) {
        if (std::abs(value) < Epsilon) {
            return false; // an unwritten meter reads 0 already
        }
        // The comparison is with the stored value, which a small step does not replace, so a slow
        // drift still gets through: of two steps of 0.6 Epsilon the first is dropped and the
        // second is reported.
        stored = m_values.insert(id.key(), value);
    } else if (std::abs(*stored - value) < Epsilon) {
        return false;
    } else {
        *stored = value;
    }
    emit meterChanged(id, value);
    for (auto it = m_watchers.constFind(id.stripKey()); it != m_watchers.cend() && it.key() == id.stripKey();
         ++it) {
        it.value()->meterChanged(id, value);
    }
    return true;
}

void MeterStore::watch(MeterId id, MeterWatcher* watcher)
{
    // Dropping the earlier entry first keeps a watcher on one strip at a time.
    unwatch(watcher);
    m_watchers.insert(id.stripKey(), watcher);
}

void MeterStore::unwatch(MeterWatcher* watcher)
{
    for (auto it = m_watchers.begin(); it != m_watchers.end();) {
        it = it.value() == watcher ? m_watchers.erase(it) : std::next(it);
    }
}

} // namespace Nestra
