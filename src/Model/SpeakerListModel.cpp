/*
 * Keeps an ordered list of loudspeaker pointers and announces each append to attached views
 * through the row-insertion calls of the Qt list model and then through two change signals.
 */
#include "Model/SpeakerListModel.h"

#include "Model/SpeakerModel.h"

namespace Nestra {

SpeakerListModel::SpeakerListModel(QObject* parent)
    : QAbstractListModel(parent)
{}

int SpeakerListModel::rowCount(const QModelIndex&) const
{
    return m_speakers.size();
}

QVariant SpeakerListModel::data(const QModelIndex&, int) const
{
    return {};
}

SpeakerModel* SpeakerListModel::deviceAt(int row) const
{
    return row >= 0 && row < m_speakers.size() ? m_speakers.at(row) : nullptr;
}

void SpeakerListModel::add(SpeakerModel* speaker)
{
    if (m_speakers.contains(speaker)) {
        return;
    }
    // First and last new row both equal the old size: with three entries, the fourth enters as row
    // 3.
    beginInsertRows(QModelIndex(), m_speakers.size(), m_speakers.size());
    m_speakers.append(speaker);
    endInsertRows();
    emit NotifyListChanged();
    emit countChanged();
}

} // namespace Nestra
