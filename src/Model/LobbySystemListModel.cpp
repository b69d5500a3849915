/*
 * Hands out one list through a function-local static, which C++ initialises once even when several
 * threads make the first call; the list is never deleted, so the pointer stays valid until the
 * process ends.
 */
#include "Model/LobbySystemListModel.h"

namespace Nestra {

LobbySystemListModel* LobbySystemListModel::instance(MixerModel* mixerModel, SpeakersModeModel* speakers)
{
    static LobbySystemListModel* list = new LobbySystemListModel(mixerModel, speakers);
    return list;
}

LobbySystemListModel::LobbySystemListModel(MixerModel* mixerModel, SpeakersModeModel* speakers)
    : m_mixerModel(mixerModel)
    , m_speakers(speakers)
{}

int LobbySystemListModel::rowCount(const QModelIndex&) const
{
    return 0;
}

QVariant LobbySystemListModel::data(const QModelIndex&, int) const
{
    return {};
}

} // namespace Nestra
