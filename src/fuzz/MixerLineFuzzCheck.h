#pragma once

#include "FuzzApplication.h"

#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Nestra {
class MediaPlayer;
class MixerModel;
} // namespace Nestra

namespace MixerLineFuzz {

// A mixer model (a RivoC, no mixer connected) in a private data folder, and a media player,
// that take the bytes of an input as lines from the mixer (split at line ends), through the
// link's parser and onto the strips and the player, the way the link applies what the
// mixer sends and what it echoes back.
// Needs a Qt application object; changes the data folder for its lifetime.
class MixerLineFuzzer
{
public:
    MixerLineFuzzer();
    ~MixerLineFuzzer();

    // What the input broke (a crash aside), or an empty text:
    // - the model keeps its 24 strips, every input strip its channel index and every
    //   effects return its effects index and an effect type it knows;
    // - the player is stopped, paused or playing, and its lists hold no reply's header;
    // - an effects return stores equaliser values only for its six bands;
    // - no file outside the current system and the I/O-device folder is made or removed;
    // - the lines, read as the link reads them after two keep-alive requests, count no more
    //   answers than requests written, and no line of an answer counts as one.
    std::string check(const std::uint8_t* data, std::size_t size);

private:
    void reset();
    std::string checkModel() const;
    std::string checkFiles() const;
    static std::string checkAnswers(const QByteArray& bytes);

    QTemporaryDir m_folder;
    QString m_savedDataLocation;
    QString m_systemFolder;
    std::unique_ptr<Nestra::MixerModel> m_model;
    std::unique_ptr<Nestra::MediaPlayer> m_player;
};

// The process's one fuzzer's check.
std::string checkLineBytes(const std::uint8_t* data, std::size_t size);

} // namespace MixerLineFuzz
