#pragma once

#include "Model/parameters/MeterId.h"

#include <QObject>

#include <array>
#include <unordered_map>
#include <vector>

namespace Nestra {

// Told of the changes of one strip's meters (see MeterStore::watch).
class MeterWatcher
{
public:
    // Each change, as it is stored.
    virtual void meterChanged(MeterId id, double value) = 0;
    // After a change, or, within a batch, once when the batch ends (possibly more than
    // once for one batch).
    virtual void metersSettled() = 0;

protected:
    ~MeterWatcher() = default;
};

// The meter values of every mixer strip and one change signal. Meter frames arrive many
// times a second, so a value that moves by less than Epsilon is taken as unchanged and
// announces nothing. A meter never written reads 0.
//
// Besides the signal, the store calls the watchers of the changed meter's strip directly,
// so a strip learns of its own meters without looking at every other strip's. A strip's
// readings and watchers are kept together and found by one lookup: a frame writes a few
// hundred readings. Lives on the models' thread.
class MeterStore : public QObject
{
    Q_OBJECT

public:
    static constexpr double Epsilon = 1e-4;

    // Holds back the watchers' metersSettled until the outermost batch ends, so that a
    // strip announces a whole meter frame once.
    class Batch
    {
    public:
        explicit Batch(MeterStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        MeterStore& m_store;
    };

    explicit MeterStore(QObject* parent = nullptr);

    double value(MeterId id) const;
    // Stores value unless it lies within Epsilon of the stored one; true when stored (and
    // announced).
    bool set(MeterId id, double value);

    // Calls watcher for every change of a meter of the strip that id names (its reading
    // does not matter), in place of any strip it watched before, until unwatch. A watcher
    // that goes before the store unwatches itself.
    void watch(MeterId id, MeterWatcher* watcher);
    void unwatch(MeterWatcher* watcher);

signals:
    void meterChanged(Nestra::MeterId id, double value);

private:
    static constexpr int ReadingCount = MeterId::AuxSendPostR + 1;

    // One strip's readings (0 until written) and its watchers, the latest last.
    struct Strip
    {
        std::array<double, ReadingCount> values{};
        std::vector<MeterWatcher*> watchers;

        bool watchedBy(const MeterWatcher* watcher) const;
    };

    const Strip* findStrip(MeterId id) const;

    // By strip key; a strip, once made, stays (its place does not move as others are added).
    std::unordered_map<quint32, Strip> m_strips;
    int m_batchDepth = 0;
    // Watchers changed in the current batch, in order, possibly more than once.
    std::vector<MeterWatcher*> m_unsettled;
};

} // namespace Nestra
