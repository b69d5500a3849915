#pragma once

#include <QByteArray>
#include <QList>

#include <array>

// The fake mixer's effects engines: which engine each slot runs on each model (a RivoA has
// three, reverb, delay and chorus; a RivoB four, reverb, delay, chorus and room; a RivoC four,
// two reverbs, a delay and a room) and the values its engines run, its own reverb
// (".par1" 0.3111 ...) on every reverb slot. A mixer reports an engine's type and its first
// five parameters; ".par6" is never reported.
struct FakeMixerEngine
{
    int slot;
    int type; // 0 reverb, 1 delay, 2 chorus, 3 room
    std::array<double, 5> params;
};

inline QList<FakeMixerEngine> fakeMixerEngines(const QByteArray& model)
{
    const std::array<double, 5> reverb{0.3111, 0.4222, 0.5333, 0.6444, 0.7555};
    const std::array<double, 5> delay{0.25, 0.5, 0.35, 0.8, 0.0};
    const std::array<double, 5> chorus{0.45, 0.55, 0.65, 0.0, 0.0};
    const std::array<double, 5> room{0.2111, 0.3222, 0.4333, 0.5444, 0.6555};
    if (model == "rivoa") {
        return {{0, 0, reverb}, {1, 1, delay}, {2, 2, chorus}};
    }
    if (model == "rivob") {
        return {{0, 0, reverb}, {1, 1, delay}, {2, 2, chorus}, {3, 3, room}};
    }
    if (model == "rivoc") {
        return {{0, 0, reverb}, {1, 0, reverb}, {2, 1, delay}, {3, 3, room}};
    }
    return {};
}

// The lines by which the fake reports its engines: each slot's "fxtype", then its parameters.
inline QByteArray fakeMixerEngineReport(const QList<FakeMixerEngine>& engines)
{
    QByteArray lines;
    for (const FakeMixerEngine& engine : engines) {
        const QByteArray path = "SETD^f." + QByteArray::number(engine.slot) + '.';
        lines += path + "fxtype^" + QByteArray::number(engine.type) + '\n';
        for (int n = 0; n < 5; ++n) {
            lines += path + "par" + QByteArray::number(n + 1) + '^' +
                     QByteArray::number(engine.params[std::size_t(n)], 'g', 6) + '\n';
        }
    }
    return lines;
}

inline QByteArray fakeMixerEngineReport(const QByteArray& model)
{
    return fakeMixerEngineReport(fakeMixerEngines(model));
}

// An engine takes a parameter line it is sent ("SETD^f.<slot>.par<n>^<value>", n from 1 to 5),
// as a mixer runs it from then on; true when the line was one.
inline bool takeFakeMixerEngineValue(QList<FakeMixerEngine>& engines, const QByteArray& line)
{
    const QList<QByteArray> fields = line.split('^');
    const QList<QByteArray> path = fields.value(1).split('.');
    if (fields.size() != 3 || fields.at(0) != "SETD" || path.size() != 3 || path.at(0) != "f" ||
        !path.at(2).startsWith("par")) {
        return false;
    }
    bool slotRead = false;
    bool numberRead = false;
    bool valueRead = false;
    const int slot = path.at(1).toInt(&slotRead);
    const int n = path.at(2).mid(3).toInt(&numberRead);
    const double value = fields.at(2).toDouble(&valueRead);
    for (FakeMixerEngine& engine : engines) {
        if (slotRead && numberRead && valueRead && engine.slot == slot && n >= 1 && n <= 5) {
            engine.params[std::size_t(n - 1)] = value;
            return true;
        }
    }
    return false;
}
