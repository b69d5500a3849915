#pragma once

#include "FakeMixerEngines.h"

#include <QByteArray>
#include <QHash>
#include <QList>

// What the fake mixer holds, as a mixer holds its settings: the last value of every control of
// its input channels, groups, Line In and player and of its main and aux masters that it was sent
// by the application or told as its own (a line typed into the program, one a test sends as the
// mixer's), and, when it runs them, its effects engines. A mixer reports all of it after its model
// line at the start of every connection, and again when it is asked ("INIT"): report().
//
// A channel's preamp is one control whichever path names it: what "hw.<n>.<key>" sets is held,
// and reported, as "i.<n>.<key>". Nothing is held before it is set: a fake that has been told
// nothing reports its engines alone. Once set, a control is one the mixer has: a restart puts it
// at its power-on value, and it is reported so.
class FakeMixerState
{
public:
    // Runs the effects engines a mixer of the model comes with (fakeMixerEngines): they are
    // reported from now on, and every engine parameter it is sent is taken.
    void runEngines(const QByteArray& model)
    {
        m_engineModel = model;
        m_engines = fakeMixerEngines(model);
        m_runsEngines = true;
    }
    // The mixer starts again, as after a power blip: it holds nothing it was sent or told, every
    // control it has is at its power-on value (powerOnValue), and its engines, when it runs them,
    // run their own values again.
    void restart()
    {
        for (Held& held : m_held) {
            held.value = powerOnValue(held.word, held.path);
        }
        if (m_runsEngines) {
            m_engines = fakeMixerEngines(m_engineModel);
        }
    }
    bool runsEngines() const { return m_runsEngines; }
    const QList<FakeMixerEngine>& engines() const { return m_engines; }

    // Takes one line (without its line end) that sets a value it holds: "SETD^<path>^<number>" or
    // "SETS^<path>^<text>" on a channel, group, Line In, player or master, or an engine parameter
    // of an engine it runs. True when the line was one; any other line changes nothing.
    bool take(const QByteArray& line)
    {
        if (m_runsEngines && takeFakeMixerEngineValue(m_engines, line)) {
            return true;
        }
        const QList<QByteArray> fields = line.split('^');
        if (fields.size() != 3 || (fields.at(0) != "SETD" && fields.at(0) != "SETS")) {
            return false;
        }
        const QByteArray path = heldPath(fields.at(1));
        if (path.isEmpty()) {
            return false;
        }
        const auto at = m_index.constFind(path);
        if (at == m_index.constEnd()) {
            m_index.insert(path, m_held.size());
            m_held.append({fields.at(0), path, fields.at(2)});
        } else {
            m_held[*at] = {fields.at(0), path, fields.at(2)};
        }
        return true;
    }

    // What a control of the mixer holds at power-on: a text ("SETS") is empty, a number 0 (the
    // faders and sends down, every switch off), a pan at its centre.
    static QByteArray powerOnValue(const QByteArray& word, const QByteArray& path)
    {
        if (word == "SETS") {
            return QByteArray("");
        }
        const QByteArray key = path.mid(path.lastIndexOf('.') + 1);
        return key == "pan" ? QByteArray("0.5") : QByteArray("0");
    }

    // The value held for path ("i.2.mix"), or a null array when none is.
    QByteArray value(const QByteArray& path) const
    {
        const auto at = m_index.constFind(heldPath(path));
        return at == m_index.constEnd() ? QByteArray() : m_held.at(*at).value;
    }

    // Everything it holds, as the lines that set it: the engines first when it runs them, then
    // each control in the order it was first set.
    QByteArray report() const
    {
        QByteArray lines = m_runsEngines ? fakeMixerEngineReport(m_engines) : QByteArray();
        for (const Held& held : m_held) {
            lines += held.word + '^' + held.path + '^' + held.value + '\n';
        }
        return lines;
    }

private:
    struct Held
    {
        QByteArray word; // "SETD" or "SETS"
        QByteArray path;
        QByteArray value;
    };

    // The path a control is held under: the preamp's "hw" as the input's "i"; empty for a path
    // that names no control of a channel, group, Line In, player or master ("mgmask", "m.<key>",
    // and "<kind>.<index>.<key>..." for the indexed kinds).
    static QByteArray heldPath(const QByteArray& path)
    {
        QList<QByteArray> parts = path.split('.');
        const QByteArray kind = parts.first();
        if (kind == "mgmask") {
            return parts.size() == 1 ? path : QByteArray();
        }
        if (kind == "m") {
            return parts.size() >= 2 && !parts.at(1).isEmpty() ? path : QByteArray();
        }
        if (kind != "i" && kind != "hw" && kind != "l" && kind != "p" && kind != "a" && kind != "s") {
            return {};
        }
        bool indexRead = false;
        const int index = parts.value(1).toInt(&indexRead);
        if (!indexRead || index < 0 || parts.size() < 3 || parts.at(2).isEmpty()) {
            return {};
        }
        parts[0] = kind == "hw" ? QByteArray("i") : kind;
        parts[1] = QByteArray::number(index);
        return parts.join('.');
    }

    QList<Held> m_held;
    QHash<QByteArray, int> m_index; // path -> place in m_held
    bool m_runsEngines = false;
    QByteArray m_engineModel;
    QList<FakeMixerEngine> m_engines;
};
