#pragma once

#include "FakeMixer.h"
#include "MixerLink/OfflinePresets.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What a mixer answers to the application's preset requests, from the application's own
// built-in factory presets: "PRESETLIST^<kind>" gets the kind's list, "READPRESET^<kind>^f:<name>"
// the preset. Any other line, a user preset ("u:") or a preset that is not built in gets an
// empty answer (*error says why for the last).
inline QByteArray fakeMixerPresetAnswer(const QByteArray& line, QString* error)
{
    const QList<QByteArray> fields = line.split('^');
    QByteArray answer;
    if (fields.size() == 2 && fields.at(0) == "PRESETLIST") {
        answer = Nestra::OfflinePresets::presetList(QString::fromUtf8(fields.at(1)), error);
    } else if (fields.size() == 3 && fields.at(0) == "READPRESET" && fields.at(2).startsWith("f:")) {
        answer = Nestra::OfflinePresets::preset(QString::fromUtf8(fields.at(1)),
                                                QString::fromUtf8(fields.at(2).mid(2)), error);
    }
    return answer.trimmed();
}

// Has the fake answer the application's preset requests as a mixer does, from the built-in
// factory presets; what has no answer is left unanswered.
inline void answerPresetRequests(FakeMixer& fake)
{
    fake.lineReceived = [&fake](const QByteArray& line) {
        QString error;
        const QByteArray answer = fakeMixerPresetAnswer(line, &error);
        if (!answer.isEmpty()) {
            fake.send(answer + '\n');
        }
    };
}
