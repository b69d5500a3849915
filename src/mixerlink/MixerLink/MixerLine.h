#pragma once

#include "MixerLink/MixerWord.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <initializer_list>

namespace Nestra {

// Builds the text commands of the mixer protocol. A command is one line of fields
// separated by "^" (some fields hold further ","-separated items); the link adds the line
// end. Texts that would break that framing are refused with a readable error instead of
// being sent mangled: nothing is escaped, because the mixer knows no escapes.
class MixerLine
{
public:
    // The reason text cannot go into a field delimited by "^", "," and the line end, or
    // an empty text when it can. what names the text in the message ("the SSID").
    static QString fieldError(const QString& text, const QString& what);
    // The same for a field that only "^" and the line end delimit (it may hold ",").
    static QString lastFieldError(const QString& text, const QString& what);
    // Why name, a name the mixer knows by itself (a playlist, a track), is no plain name that
    // a command line can carry: it holds "/", "\", "^", ":", a control character (CR and LF
    // among them), is "." or "..", or is longer than 255 bytes. Empty when it is one; an
    // empty name is one. what names it in the message ("The track name").
    static QString plainNameError(const QString& name, const QString& what);

    // A command of word and its fields: the word, then each field after a "^". The fields
    // are taken as they are; the family builders below check what they carry.
    static QByteArray command(MixerWord word, std::initializer_list<QByteArray> fields = {});

    // Values. "SETD^" path "^" value, the value in the shortest form with six significant
    // figures.
    static QByteArray setNumber(const QByteArray& path, double value);
    // "SETD^" path "^" valueText, the value already spelled as the mixer reads it.
    static QByteArray setValue(const QByteArray& path, const QByteArray& valueText);
    // "SETS^" path "^" text, or an empty array with *error set when the text is refused.
    static QByteArray setText(const QByteArray& path, const QString& text, QString* error);
    // Presets. "PRESETLIST^" kind.
    static QByteArray presetList(const QString& kind);
    // "READPRESET^" kind "^f:" name for a factory preset, "^u:" name for a user's.
    static QByteArray readPreset(const QString& kind, const QString& name, bool factory);
    // "RENAMEPRESET^" kind "^" name "^" newName.
    static QByteArray renamePreset(const QString& kind, const QString& name, const QString& newName);
    // "DELETEPRESET^" kind "^" name.
    static QByteArray deletePreset(const QString& kind, const QString& name);
    // "WRITEPRESET^" kind "^u:" name "^" json, or an empty array with *error set.
    static QByteArray writeUserPreset(const QString& kind, const QString& name, const QByteArray& json,
                                      QString* error);

    // Reads a set line "<verb>^<a>.<b>.<c>...^<value>...": its path's elements and its
    // value field. False for a line of fewer than three fields or a path of fewer than
    // minPathElements elements.
    static bool readSet(const QByteArray& line, int minPathElements, QList<QByteArray>* path,
                        QByteArray* value);
    // The path field of a line (field 1: "i.3.mix" of "SETD^i.3.mix^0.5"); empty without one.
    static QByteArray path(const QByteArray& line);
    // What follows the path field of a line ("0.5" of "SETD^i.3.mix^0.5"); empty without it.
    static QByteArray valueField(const QByteArray& line);

    // A real as the mixer reads it: 'g' format, precision 6, independent of the locale.
    static QByteArray numberText(double value);
    // The value a real the mixer reports stands for, beside the one held: the held one when the
    // line writes both alike, the reported one otherwise. The line carries six figures, so the
    // report of a value held with more (one a system file keeps, say) is that value.
    static double reportedValue(double held, double reported);
};

} // namespace Nestra
