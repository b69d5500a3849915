#include "Model/parameters/MeterStore.h"

#include <QThread>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace Nestra {

MeterStore::MeterStore(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<MeterId>("Nestra::MeterId");
}

bool MeterStore::set(MeterId id, double value)
{
    // The meter frames reach the models' thread as queued calls; the strips live there.
    Q_ASSERT(QThread::currentThread() == thread());
    auto stored = m_values.find(id.key());
    if (stored == m_values.end()) {
        if (std::abs(value) < Epsilon) {
            return false; // an unwritten meter reads 0 already
        }
        stored = m_values.insert(id.key(), value);
    } else if (std::abs(*stored - value) < Epsilon) {
        return false;
    } else {
        *stored = value;
    }
    emit meterChanged(id, value);
    // The handlers of what a watcher announces may watch, unwatch or delete strips: the
    // watchers are taken first, and each is asked for again before it is told.
    const quint32 strip = id.stripKey();
    QVarLengthArray<MeterWatcher*, 4> watchers;
    for (auto it = m_watchers.constFind(strip); it != m_watchers.cend() && it.key() == strip; ++it) {
        watchers.append(it.value());
    }
    for (MeterWatcher* watcher : watchers) {
        if (!m_watchers.contains(strip, watcher)) {
            continue;
        }
        watcher->meterChanged(id, value);
        if (m_batchDepth > 0) {
            m_unsettled.push_back(watcher);
        } else if (m_watchers.contains(strip, watcher)) {
            watcher->metersSettled();
        }
    }
    return true;
}

MeterStore::Batch::Batch(MeterStore& store)
    : m_store(store)
{
    ++m_store.m_batchDepth;
}

MeterStore::Batch::~Batch()
{
    if (--m_store.m_batchDepth > 0) {
        return;
    }
    // A watcher may go while it is told (its strip deleted by a handler): unwatch takes it
    // out of the list, so the list is read afresh at each step.
    for (std::size_t i = 0; i < m_store.m_unsettled.size(); ++i) {
        if (MeterWatcher* watcher = m_store.m_unsettled[i]) {
            watcher->metersSettled();
        }
    }
    m_store.m_unsettled.clear();
}

void MeterStore::watch(MeterId id, MeterWatcher* watcher)
{
    unwatch(watcher);
    m_watchers.insert(id.stripKey(), watcher);
}

void MeterStore::unwatch(MeterWatcher* watcher)
{
    std::replace(m_unsettled.begin(), m_unsettled.end(), watcher, static_cast<MeterWatcher*>(nullptr));
    for (auto it = m_watchers.begin(); it != m_watchers.end();) {
        it = it.value() == watcher ? m_watchers.erase(it) : std::next(it);
    }
}

} // namespace Nestra
