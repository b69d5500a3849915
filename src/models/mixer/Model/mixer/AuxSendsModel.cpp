/*
 * Lines up the aux-send strips in a fixed order: inputs, line input, media player, effects
 * returns. createChannels fills the list from the constructor; after that refreshChannels runs at
 * each rebuild of the mixer model's strips and edits the list around the line input, whose row
 * equals the number of inputs listed so far.
 */
#include "Model/mixer/AuxSendsModel.h"

#include "Model/mixer/GlobalFXModel.h"
#include "Model/mixer/MixerModel.h"

namespace Nestra {

AuxSendsModel::AuxSendsModel(MixerModel* mixerModel, QObject* parent)
    : ChannelListModel(mixerModel, parent)
{
    createChannels();
}

void AuxSendsModel::createChannels()
{
    QList<MixerChModel*> channels = inputs();
    channels.append(m_mixerModel->getLineInChannel());
    channels.append(m_mixerModel->getMediaPlayerChannel());
    for (GlobalFXModel* fxReturn : m_mixerModel->getFxChannels()) {
        channels.append(fxReturn);
    }
    resetChannels(channels);
}

void AuxSendsModel::refreshChannels()
{
    const int n = m_mixerModel->numInputs();
    const int f = m_mixerModel->rivoModel() == MixerModel::RIVOA ? 3 : 4;
    const int expected = n + 2 + f;
    const QList<GlobalFXModel*> fxReturns = m_mixerModel->getFxChannels();
    const int j = m_channels.indexOf(m_mixerModel->getLineInChannel());
    // Going from 24 inputs to 16, j is 24 and n is 16, so rows 16 to 23 go and the line input
    // moves up to row 16.
    if (j > n) {
        beginRemoveRows(QModelIndex(), n, j - 1);
        m_channels.erase(m_channels.begin() + n, m_channels.begin() + j);
        endRemoveRows();
    } else if (j >= 0 && j < n) {
        beginInsertRows(QModelIndex(), j, n - 1);
        // Each insert pushes the line input down one row, so the new inputs end up in index order
        // before it.
        for (int i = j; i < n; ++i) {
            m_channels.insert(i, m_mixerModel->getChModel(i));
        }
        endInsertRows();
    } else if (j < 0) {
        // Without the line input there is no row to edit around, so the whole list is built anew.
        QList<MixerChModel*> channels = inputs();
        channels.append(m_mixerModel->getLineInChannel());
        channels.append(m_mixerModel->getMediaPlayerChannel());
        for (int k = 0; k < f && k < fxReturns.size(); ++k) {
            channels.append(fxReturns.at(k));
        }
        if (m_channels.isEmpty()) {
            beginInsertRows(QModelIndex(), 0, channels.size() - 1);
            m_channels = channels;
            endInsertRows();
        } else {
            resetChannels(channels);
        }
    }
    // The tail: three or four effects returns.
    if (m_channels.size() < expected && f - 1 < fxReturns.size()) {
        beginInsertRows(QModelIndex(), m_channels.size(), m_channels.size());
        m_channels.append(fxReturns.at(f - 1));
        endInsertRows();
    } else if (m_channels.size() > expected) {
        // On a RivoA with 16 inputs expected is 21, so the 22 rows that createChannels made lose
        // the last effects return.
        beginRemoveRows(QModelIndex(), m_channels.size() - 1, m_channels.size() - 1);
        m_channels.removeLast();
        endRemoveRows();
    }
}

} // namespace Nestra
