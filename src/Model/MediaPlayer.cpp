/*
 * Keeps the selected aux index, which is -1 until one is set.
 */
#include "Model/MediaPlayer.h"

namespace Nestra {

MediaPlayer::MediaPlayer(QObject* parent)
    : QObject(parent)
{}

void MediaPlayer::setSelectedAuxIndex(int index)
{
    m_selectedAuxIndex = index;
}

} // namespace Nestra
