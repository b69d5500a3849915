#pragma once

#include "Model/mixer/ChannelListModel.h"

namespace Nestra {

// The strips shown in aux-send mode: the connected mixer's input channels, the line input,
// the media player and the effects returns it has (three on a RivoA, four otherwise). When
// the mixer model rebuilds its strips the list changes by row insertions and removals, so
// views keep the strips that stay.
class AuxSendsModel : public ChannelListModel
{
    Q_OBJECT

public:
    explicit AuxSendsModel(MixerModel* mixerModel, QObject* parent = nullptr);

public slots:
    // Fills the list afresh in one reset, with all four effects returns.
    void createChannels();
    // Brings the list to the connected model's strips: input rows inserted or removed in
    // one range before the line input, then at most one effects return row at the end.
    void refreshChannels() override;
};

} // namespace Nestra
