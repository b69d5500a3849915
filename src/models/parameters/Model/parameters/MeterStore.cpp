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

bool MeterStore::Strip::watchedBy(const MeterWatcher* watcher) const
{
    return std::find(watchers.begin(), watchers.end(), watcher) != watchers.end();
}

const MeterStore::Strip* MeterStore::findStrip(MeterId id) const
{
    const auto found = m_strips.find(id.stripKey());
    return found == m_strips.end() ? nullptr : &found->second;
}

double MeterStore::value(MeterId id) const
{
    const Strip* strip = findStrip(id);
    return strip && id.reading() < ReadingCount ? strip->values[id.reading()] : 0.0;
}

bool MeterStore::set(MeterId id, double value)
{
    // The meter frames reach the models' thread as queued calls; the strips live there.
    Q_ASSERT(QThread::currentThread() == thread());
    Q_ASSERT(id.reading() < ReadingCount);
    if (id.reading() >= ReadingCount) {
        return false;
    }
    auto found = m_strips.find(id.stripKey());
    if (found == m_strips.end()) {
        if (std::abs(value) < Epsilon) {
            return false; // an unwritten meter reads 0 already
        }
        found = m_strips.emplace(id.stripKey(), Strip()).first;
    }
    // The strip stays where it is while handlers run, even if they make other strips.
    Strip& strip = found->second;
    double& stored = strip.values[id.reading()];
    if (std::abs(stored - value) < Epsilon) {
        return false;
    }
    stored = value;
    emit meterChanged(id, value);
    // The handlers of what a watcher announces may watch, unwatch or delete strips: the
    // watchers are taken first, and each is asked for again before it is told. The latest
    // watcher is told first.
    const QVarLengthArray<MeterWatcher*, 4> watchers(strip.watchers.rbegin(), strip.watchers.rend());
    for (MeterWatcher* watcher : watchers) {
        if (!strip.watchedBy(watcher)) {
            continue;
        }
        watcher->meterChanged(id, value);
        if (m_batchDepth > 0) {
            // A frame writes a strip's readings one after another: one entry for them.
            if (m_unsettled.empty() || m_unsettled.back() != watcher) {
                m_unsettled.push_back(watcher);
            }
        } else if (strip.watchedBy(watcher)) {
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
    m_strips[id.stripKey()].watchers.push_back(watcher);
}

void MeterStore::unwatch(MeterWatcher* watcher)
{
    std::replace(m_unsettled.begin(), m_unsettled.end(), watcher, static_cast<MeterWatcher*>(nullptr));
    for (auto& strip : m_strips) {
        std::vector<MeterWatcher*>& watchers = strip.second.watchers;
        watchers.erase(std::remove(watchers.begin(), watchers.end(), watcher), watchers.end());
    }
}

} // namespace Nestra
