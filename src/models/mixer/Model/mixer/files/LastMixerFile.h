#pragma once

#include <QString>

namespace Nestra {

// The mixer the application connected to last, remembered for the next run in
// "<data folder>/lastMixerIPAndTypeFile.json": an indented object with the address
// ("ipAddress") and the mixer model token ("rivoModel").
class LastMixerFile
{
public:
    struct Mixer
    {
        QString ipAddress;
        QString rivoModel;
    };

    static QString path();
    // A missing, unreadable or malformed file, or members that are not texts, give empty
    // texts.
    static Mixer read(const QString& path);
    // False, with *error saying why, when the file could not be written.
    static bool write(const QString& path, const Mixer& mixer, QString* error = nullptr);
};

} // namespace Nestra
