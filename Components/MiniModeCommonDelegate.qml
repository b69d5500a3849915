import QtQuick 2.6
import ChannelInfo 1.0

// The slot of one mini mode row: it picks the row's cell by the channel's state and type and
// stands it on the slot's bottom edge. An empty channel slot takes no room in the flow.
Item {
    id: rootDelegateItem

    // A model without the role (no list model) gives no cell.
    readonly property QtObject channel: typeof mixerChannel !== "undefined" ? mixerChannel : null

    height: 455 * scaleFactor
    width: channel && channel.channelView !== ChannelInfo.EmptyView ? miniModeLoader.width : 0

    Component {
        id: miniGroupDelegate
        MiniModeGroupView {}
    }

    Component {
        id: miniInputDelegate
        MiniModeChannelInfo {
            id: miniInputChannel
            objectName: "miniInputChannel"
            visible: rootDelegateItem.channel.channelView !== ChannelInfo.EmptyView
            channelInfoImgSrc: rootDelegateItem.channel.imageSource
            colorCoding: rootDelegateItem.channel.colorCoding
            channelNumber.text: "CH " + (rootDelegateItem.channel.channelIndex + 1)
            fader.value: mixerModel.auxSendMode ? rootDelegateItem.channel.auxSendGain : rootDelegateItem.channel.gain
            fader.markerColor: mixerModel.auxSendMode ? "#F5A623" : "#33B5E5"
            vuMeter.level: mixerModel.isDisconnected || mixerModel.inOfflineMode ? 0
                           : (mixerModel.auxSendMode ? rootDelegateItem.channel.auxSendVuPost
                                                     : rootDelegateItem.channel.vuPostFader)
            vuMeterR.visible: false
            Connections {
                target: miniInputChannel.mute
                function onCheckedChanged() {
                    if (mixerModel.auxSendMode)
                        rootDelegateItem.channel.auxSendMute = miniInputChannel.mute.checked
                    else
                        rootDelegateItem.channel.mute = miniInputChannel.mute.checked
                }
            }

            Binding {
                target: miniInputChannel.mute
                property: "checked"
                value: mixerModel.auxSendMode ? rootDelegateItem.channel.auxSendMute : rootDelegateItem.channel.mute
            }
        }
    }

    Component {
        id: miniPairDelegate
        MiniModePairChView {}
    }

    Component {
        id: miniFxDelegate
        MiniModeChannelInfo {
            id: miniFxChannel
            objectName: "miniFxChannel"
            channelInfoImgSrc: rootDelegateItem.channel.imageSource
            colorCoding: rootDelegateItem.channel.colorCoding
            channelNumber.text: "FX " + (rootDelegateItem.channel.fxChannelIndex + 1)
            fader.value: mixerModel.auxSendMode ? rootDelegateItem.channel.auxSendGain : rootDelegateItem.channel.gain
            fader.markerColor: mixerModel.auxSendMode ? "#F5A623" : "#33B5E5"
            vuMeterL.level: mixerModel.isDisconnected || mixerModel.inOfflineMode ? 0
                            : (mixerModel.auxSendMode ? rootDelegateItem.channel.auxSendVuPostL
                                                      : rootDelegateItem.channel.vuPostFaderL)
            vuMeterR.visible: !mixerModel.auxSendMode
            vuMeterR.level: mixerModel.isDisconnected || mixerModel.inOfflineMode ? 0
                            : rootDelegateItem.channel.vuPostFaderR
            Connections {
                target: miniFxChannel.mute
                function onCheckedChanged() {
                    if (mixerModel.auxSendMode)
                        rootDelegateItem.channel.auxSendMute = miniFxChannel.mute.checked
                    else
                        rootDelegateItem.channel.mute = miniFxChannel.mute.checked
                }
            }

            Binding {
                target: miniFxChannel.mute
                property: "checked"
                value: mixerModel.auxSendMode ? rootDelegateItem.channel.auxSendMute : rootDelegateItem.channel.mute
            }
        }
    }

    Component {
        id: miniLineInDelegate
        MiniModeLineInView {}
    }

    Component {
        id: miniPlayerDelegate
        MiniModeMediaPlayerView {}
    }

    Loader {
        id: miniModeLoader
        objectName: "miniModeLoader"
        anchors.bottom: parent.bottom
        width: childrenRect.width
        height: childrenRect.height
        visible: rootDelegateItem.visible
        sourceComponent: {
            var ch = rootDelegateItem.channel
            if (!ch)
                return null
            if (ch.channelState === ChannelInfo.Normal) {
                if (ch.channelType === ChannelInfo.LineInput)
                    return miniLineInDelegate
                if (ch.channelType === ChannelInfo.FxRetunsChannel)
                    return miniFxDelegate
                return miniInputDelegate
            }
            if (ch.channelState === ChannelInfo.GroupMaster)
                return miniGroupDelegate
            if (ch.channelState === ChannelInfo.Paired)
                return miniPairDelegate
            if (ch.channelState === ChannelInfo.MediaPlayer)
                return miniPlayerDelegate
            return null
        }
    }
}
