/*
 * Keeps an ordered list of loudspeaker pointers without duplicates and lets callers look them up
 * by row, key or model name. Adding and removing wrap the change in the matching begin and end
 * calls of the Qt list model, then emit the two change signals, so listeners see the finished
 * list.
 */
#include "Model/loudspeakers/SpeakerListModel.h"

#include "Model/loudspeakers/SpeakerModel.h"

#include <algorithm>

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
    beginInsertRows(QModelIndex(), m_speakers.size(), m_speakers.size());
    m_speakers.append(speaker);
    endInsertRows();
    emit NotifyListChanged();
    emit countChanged();
}

void SpeakerListModel::remove(SpeakerModel* speaker)
{
    const int row = m_speakers.indexOf(speaker);
    if (row < 0) {
        return;
    }
    // Views must hear of the removal while the row still exists; equal first and last rows mean
    // one row goes.
    beginRemoveRows(QModelIndex(), row, row);
    m_speakers.removeAt(row);
    endRemoveRows();
    emit NotifyListChanged();
    emit countChanged();
}

SpeakerModel* SpeakerListModel::findKey(const QUuid& key) const
{
    // The first match wins, so a null key finds the first loudspeaker that has no key yet.
    for (SpeakerModel* speaker : m_speakers) {
        if (speaker->key() == key) {
            return speaker;
        }
    }
    return nullptr;
}

int SpeakerListModel::numDevicesOfModel(const QString& modelName) const
{
    return static_cast<int>(
        std::count_if(m_speakers.begin(), m_speakers.end(),
                      [&](const SpeakerModel* speaker) { return speaker->modelName() == modelName; }));
}

} // namespace Nestra
