#include "Model/SpeakerListModel.h"

#include "Model/SpeakerModel.h"

namespace Nestra {

SpeakerListModel::SpeakerListModel(QObject* parent)
    : QAbstractListModel(parent)
{}

int SpeakerListModel::rowCount(const QModelIndex&) const
{
    return 0;
}

QVariant SpeakerListModel::data(const QModelIndex&, int) const
{
    return {};
}

SpeakerModel* SpeakerListModel::deviceAt(int) const
{
    return nullptr;
}

} // namespace Nestra
