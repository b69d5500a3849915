/*
 * Lets the screens choose where an equaliser preset goes. The setters only store into the
 * inherited m_targets and send nothing; PresetChannelBlock::onPresetData reads the targets when an
 * answer is applied, so a change made between request and answer still redirects that preset.
 */
#pragma once

#include "Model/mixer/presets/PresetChannelBlock.h"

#include <QVector>

namespace Nestra {

// The equaliser (and de-esser) preset of a channel strip, kind "eqch". Its targets can be
// chosen from the screens.
class PresetEqCh : public PresetChannelBlock
{
    Q_OBJECT
    Q_PROPERTY(int selectedChannel READ selectedChannel WRITE setSelectedChannel)
    Q_PROPERTY(
        int selectedChannelStereoIndex READ selectedChannelStereoIndex WRITE setSelectedChannelStereoIndex)
    Q_PROPERTY(int selectedLineIn READ selectedLineIn WRITE setSelectedLineIn)
    Q_PROPERTY(int selectedPlayer READ selectedPlayer WRITE setSelectedPlayer)
    Q_PROPERTY(int selectedSubGroup READ selectedSubGroup WRITE setSelectedSubGroup)
    Q_PROPERTY(
        QVector<int> selectedSubGroupChannels READ selectedSubGroupChannels WRITE setSelectedSubGroupChannels)

public:
    PresetEqCh(IStripHost* host, QObject* parent);

    int selectedChannel() const { return m_targets.selectedChannel; }
    int selectedChannelStereoIndex() const { return m_targets.selectedChannelStereoIndex; }
    // This pair overrides the base so that the line input lives in m_targets, where
    // PresetChannelBlock::onPresetData reads it. The base's own field is not touched by it, so
    // without the override a line input set here would not reach the paths.
    int selectedLineIn() const override { return m_targets.selectedLineIn; }
    int selectedPlayer() const { return m_targets.selectedPlayer; }
    int selectedSubGroup() const { return m_targets.selectedSubGroup; }
    QVector<int> selectedSubGroupChannels() const { return m_targets.selectedSubGroupChannels; }

public slots:
    void setSelectedChannel(int channel) { m_targets.selectedChannel = channel; }
    void setSelectedChannelStereoIndex(int index) { m_targets.selectedChannelStereoIndex = index; }
    void setSelectedLineIn(int lineIn) override { m_targets.selectedLineIn = lineIn; }
    void setSelectedPlayer(int player) { m_targets.selectedPlayer = player; }
    void setSelectedSubGroup(int subGroup) { m_targets.selectedSubGroup = subGroup; }
    void setSelectedSubGroupChannels(const QVector<int>& channels)
    {
        m_targets.selectedSubGroupChannels = channels;
    }
};

} // namespace Nestra
